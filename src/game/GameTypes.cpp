// The game's component types register themselves in their own .cpp files; this unit keeps the
// game library non-empty while no game folder has code yet.
namespace ellor {}
