#pragma once
// The staff shop of the main menu: the player looks at the five staffs, buys one with coins and
// equips a bought one. It keeps the staff list, the equipped staff and the balance while the menu is
// open and stores all three ("AllStaffs", "Staff", "coin") on every purchase, every equip and on
// leaving; the hero reads the same records at each level start (StoredStaffs.hpp). It also serves
// the reset confirmation: "Yes" erases every stored key and reloads the main menu.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "progress/StaffInfo.hpp"
#include "progress/StaffObjects.hpp"

#include <memory>
#include <vector>

namespace platform {
class Button;
class Text;
} // namespace platform

namespace ellor {

class ShopCanvas : public platform::Component {
public:
    StaffType _defaultStaff = StaffType::Poison; // its number: the equipped position when none is stored
    std::shared_ptr<StaffInfo> _currentStaff;    // the staff being looked at
    platform::Ref<platform::Button> _equip;
    platform::Ref<platform::Button> _buy;
    platform::Ref<platform::Text> _textCoins;
    platform::Ref<platform::SceneObject> _allButtons;
    platform::Ref<platform::SceneObject> _gameLogo;
    platform::Ref<platform::SceneObject> _shopCanvas;
    std::vector<StaffObjects> staffObjects;   // shown for the staff looked at
    std::vector<StaffObjects> equipedObjects; // shown for the equipped staff
    std::vector<std::shared_ptr<StaffInfo>> _allStaffs;
    std::vector<StaffInfo> _deafaultStaffInfo; // types, prices and bought flags of a fresh store
    int _coins = 0;                            // read from the store at start
    platform::Ref<platform::SceneObject> AreYouSurePanel;
    std::shared_ptr<StaffInfo> currentEquipedStaff = std::make_shared<StaffInfo>();
    int _defaultCoins = 0; // the balance when none is stored

    void Equip();
    void Buy();
    void Save();
    void SaveAllStaffs();
    void SaveEquipedStaff();
    void SaveCoins();
    void Load();
    void LoadAllStaffs();
    void LoadEquipedStaff();
    void LoadCoins();
    void UpdateView();
    void SetCurrentStaff(StaffType newStaffType);
    void BackHandler();
    void YesHandler();
    void NoHandler();

    void OnFirstTick() override;

private:
    static void ShowOnly(const std::vector<StaffObjects>& lists, StaffType shown);
};

} // namespace ellor
