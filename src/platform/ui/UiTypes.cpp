// Registration of the UI's component types: the fields scene data may set and the operations scene
// calls may use.
#include "platform/core/Register.hpp"
#include "platform/render/RenderCodecs.hpp"
#include "platform/ui/Activation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventListCodec.hpp"
#include "platform/ui/EventRelay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiModule.hpp"

namespace platform {

// Pairs each value with its text name. The specialisation must stand before the first use that
// would instantiate EnumNames for this enum, so these tables come ahead of RegisterAll.
template <> struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<CanvasRenderMode, const char*> names[] = {
        {CanvasRenderMode::ScreenOverlay, "ScreenOverlay"}, {CanvasRenderMode::WorldSpace, "WorldSpace"}};
};
template <> struct EnumNames<CanvasScaleMode> {
    // The array takes its length from the initialiser, so a new mode needs only a new pair here
    // and no count to keep in step.
    static constexpr std::pair<CanvasScaleMode, const char*> names[] = {
        {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
        {CanvasScaleMode::FitReference, "FitReference"},
        {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"}};
};
// The type argument ties a table to one enum, so equal strings in two tables would not clash.
template <> struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> names[] = {
        {ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}, {ImageType::Rounded, "Rounded"}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> names[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                   {FillMethod::Vertical, "Vertical"},
                                                                   {FillMethod::Radial360, "Radial360"}};
};
// Nine anchors, three rows by three columns, with the row first in the name: MiddleLeft is the
// middle row's left end.
template <> struct EnumNames<TextAnchor> {
    static constexpr std::pair<TextAnchor, const char*> names[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
};
template <> struct EnumNames<SliderDirection> {
    static constexpr std::pair<SliderDirection, const char*> names[] = {
        {SliderDirection::LeftToRight, "LeftToRight"},
        {SliderDirection::RightToLeft, "RightToLeft"},
        {SliderDirection::BottomToTop, "BottomToTop"},
        {SliderDirection::TopToBottom, "TopToBottom"}};
};

namespace {

// RegisterType, handing back the entry so fields written through setters can be added to it.
template <typename T> TypeInfo& AddType(std::string name, void (*describe)(TypeBuilder<T>&)) {
    // The entry is filled in completely before it goes to the registry; the fields follow once it
    // is stored there.
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    // Builds a T with no arguments, so a type registered here needs a default constructor. The
    // values its members are declared with stand until something writes the fields.
    info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    // A dynamic_cast rather than a comparison of type ids, so an object of a class derived from T
    // matches as well.
    info.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    // `info` is moved from here and must not be used afterwards. The builder works on the
    // reference Add returns, so what `describe` adds lands in the registry's entry and not in a
    // local copy.
    TypeInfo& added = TypeRegistry::Instance().Add(std::move(info));
    TypeBuilder<T> builder(added);
    // `describe` is a plain function pointer, so the lambda passed for it cannot capture anything;
    // all it needs comes through the builder.
    describe(builder);
    return added;
}

// A float field that animation clips key through the type's setter, so clamping and change events
// apply; scene data writes it with `load`.
template <typename T>
void AddSetterField(TypeInfo& type, std::string name, float (T::*get)() const, void (T::*set)(float),
                    std::function<void(T&, float)> load) {
    // The three accessors below capture `get`, `set` and `load` by value, since they are kept in
    // the type's entry and run long after this call has returned.
    FieldInfo info;
    info.name = std::move(name);
    info.kind = FieldCodec<float>::Kind();
    // Scene data goes through `load` and not through `set`, so each type chooses whether loading
    // has the setter's effects. The local starts at 0, which is what `load` receives if the codec
    // leaves it unwritten.
    info.read = [load](void* owner, const nlohmann::json& v, LoadContext& ctx) {
        float value = 0;
        FieldCodec<float>::Read(v, value, ctx);
        load(*HolderFromVoid<T>(owner), value);
    };
    // HolderFromVoid is given a non-const pointer here, hence the cast; `get` is a const member
    // function, so reading through it keeps the promise of the const owner.
    info.getFloat = [get](const void* owner) {
        return (HolderFromVoid<T>(const_cast<void*>(owner))->*get)();
    };
    // Calls the member setter for each value written, unlike a field registered by member pointer,
    // which names the data member itself.
    info.setFloat = [set](void* owner, float value) { (HolderFromVoid<T>(owner)->*set)(value); };
    // Added straight to the entry's list, after `describe` has already run for the type.
    type.fields.push_back(std::move(info));
}

// Base types are registered ahead of the types that name them through Base: Graphic before Image
// and Text, Selectable before Button, Toggle and Slider. Keep that order when adding a type.
void RegisterAll() {
    // FrameOf reads `pivot` and `sizeDelta` straight from the component on each call, so a changed
    // value shows in the next frame worked out.
    RegisterType<RectTransform>("RectTransform", [](TypeBuilder<RectTransform>& t) {
        t.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    });
    // The two enum fields rely on the name tables at the top of the file. No operations are
    // registered, so a canvas is set up through its fields alone.
    RegisterType<Canvas>("Canvas", [](TypeBuilder<Canvas>& t) {
        t.Field("renderMode", &Canvas::renderMode)
            .Field("scaleMode", &Canvas::scaleMode)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("sortOrder", &Canvas::sortOrder)
            .Field("worldUnitsPerUnit", &Canvas::worldUnitsPerUnit);
    });

    // Holds what Image and Text share; both take it in through Base and do not list these fields
    // again.
    RegisterType<Graphic>("Graphic", [](TypeBuilder<Graphic>& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    });
    // The entry is kept in `image` because `fillAmount` is reached through a getter and setter
    // pair, which the builder's member pointers here do not cover. It is used at once, before
    // another type is added.
    TypeInfo& image = AddType<Image>("Image", [](TypeBuilder<Image>& t) {
        t.Base<Graphic>()
            .Field("sprite", &Image::sprite)
            .Field("imageType", &Image::imageType)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("cornerRadius", &Image::cornerRadius)
            .Field("borderWidth", &Image::borderWidth)
            .Field("borderColor", &Image::borderColor)
            .Operation("SetFillAmount", &Image::SetFillAmount);
    });
    // Loading and keying both end in SetFillAmount, so a fill amount from scene data gets the same
    // treatment as one from a clip. The type is spelled out because it cannot be deduced from a
    // lambda passed as a std::function.
    AddSetterField<Image>(image, "fillAmount", &Image::FillAmount, &Image::SetFillAmount,
                          [](Image& i, float v) { i.SetFillAmount(v); });
    // `text` can be set in two ways: as a field, which names the member directly, or by a scene
    // call through SetText.
    RegisterType<Text>("Text", [](TypeBuilder<Text>& t) {
        t.Base<Graphic>()
            .Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("bold", &Text::bold)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("lineSpacing", &Text::lineSpacing)
            .Operation("SetText", &Text::SetText);
    });

    // The colours, fade and pressed offset are declared once here for the three controls built on
    // it. SetInteractable is the call for changing the state at run time, beside the plain
    // `interactable` field.
    RegisterType<Selectable>("Selectable", [](TypeBuilder<Selectable>& t) {
        t.Field("interactable", &Selectable::interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("fadeDuration", &Selectable::fadeDuration)
            .Field("pressedOffset", &Selectable::pressedOffset)
            .Operation("SetInteractable", &Selectable::SetInteractable);
    });
    // InvokeOnClick gives scene calls a way to the button's click without a pointer, while
    // `onClick` holds the calls set in scene data.
    RegisterType<Button>("Button", [](TypeBuilder<Button>& t) {
        t.Base<Selectable>()
            .Field("onClick", &Button::onClick)
            .Operation("InvokeOnClick", &Button::InvokeOnClick);
    });
    // `isOn` as a field names the member directly; a scene call changes it through SetIsOn.
    RegisterType<Toggle>("Toggle", [](TypeBuilder<Toggle>& t) {
        t.Base<Selectable>()
            .Field("isOn", &Toggle::isOn)
            .Field("graphic", &Toggle::graphic)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Operation("SetIsOn", &Toggle::SetIsOn);
    });
    // `value` is missing from this list on purpose and follows below, since loading and keying
    // must write it differently. SetValue is also open to scene calls.
    TypeInfo& slider = AddType<Slider>("Slider", [](TypeBuilder<Slider>& t) {
        t.Base<Selectable>()
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("direction", &Slider::direction)
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Operation("SetValue", &Slider::SetValue);
    });
    // Read raw (the range may come later; created clamps it), keyed through SetValue.
    AddSetterField<Slider>(slider, "value", &Slider::Value, &Slider::SetValue,
                           [](Slider& s, float v) { s.value = v; });

    // Only the two event lists are registered, so scene data can fill them but scene calls find no
    // operation here.
    RegisterType<PointerEvents>("PointerEvents", [](TypeBuilder<PointerEvents>& t) {
        t.Field("onPointerDown", &PointerEvents::onPointerDown)
            .Field("onPointerUp", &PointerEvents::onPointerUp);
    });
    RegisterType<MenuFocus>("MenuFocus", [](TypeBuilder<MenuFocus>& t) {
        t.Field("firstSelected", &MenuFocus::firstSelected).Field("onCancel", &MenuFocus::onCancel);
    });
    // The reverse case: four operations and no fields, so there is nothing for scene data to set
    // on it.
    RegisterType<Activation>("Activation", [](TypeBuilder<Activation>& t) {
        t.Operation("Show", &Activation::Show)
            .Operation("Hide", &Activation::Hide)
            .Operation("Toggle", &Activation::Toggle)
            .Operation("SetActive", &Activation::SetActive);
    });
    // RelayCalls is registered as a record and not as a component type: a name together with its
    // list of calls. It comes ahead of EventRelay, the type with the `relays` field.
    RegisterRecord<RelayCalls>("RelayCalls", [](RecordBuilder<RelayCalls>& r) {
        r.Field("name", &RelayCalls::name).Field("calls", &RelayCalls::calls);
    });
    RegisterType<EventRelay>("EventRelay", [](TypeBuilder<EventRelay>& t) {
        t.Field("relays", &EventRelay::relays).Operation("Relay", &EventRelay::Relay);
    });
}

} // namespace

// May be called any number of times; the work is done by the first call.
void RegisterUiTypes() {
    // A local static is initialised once, and under C++ rules other threads arriving meanwhile
    // wait for it to finish. If RegisterAll throws, the static stays uninitialised and the next
    // call runs it again.
    static const bool registered = [] {
        RegisterAll();
        return true;
    }();
    (void)registered;
}

} // namespace platform
