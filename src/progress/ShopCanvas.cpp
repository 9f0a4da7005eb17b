/*
 * Runs the staff shop: it loads the staff list, equipped staff and coins, shows one staff at a
 * time, and stores changes made by buying and equipping. The list entries are shared pointers, and
 * both the viewed and the equipped staff normally point into that list, so marking one as bought
 * changes the list that is saved. Presses change this state, then UpdateView redraws from it and
 * Save writes it out. The list has to be loaded before the equipped staff, which is found by its
 * position there.
 */
#include "progress/ShopCanvas.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "progress/AllStaffSaveData.hpp"
#include "progress/CoinBalance.hpp"
#include "progress/StoredStaffs.hpp"
#include "ui/SceneFlow.hpp"

#include <algorithm>
#include <string>

namespace ellor {

PLATFORM_REGISTER(ShopCanvas, type) {
    type.Field("_defaultStaff", &ShopCanvas::_defaultStaff)
        .Field("_equip", &ShopCanvas::_equip)
        .Field("_buy", &ShopCanvas::_buy)
        .Field("_textCoins", &ShopCanvas::_textCoins)
        .Field("_allButtons", &ShopCanvas::_allButtons)
        .Field("_gameLogo", &ShopCanvas::_gameLogo)
        .Field("_shopCanvas", &ShopCanvas::_shopCanvas)
        .Field("staffObjects", &ShopCanvas::staffObjects)
        .Field("equipedObjects", &ShopCanvas::equipedObjects)
        .Field("_deafaultStaffInfo", &ShopCanvas::_deafaultStaffInfo)
        .Field("_coins", &ShopCanvas::_coins)
        .Field("AreYouSurePanel", &ShopCanvas::AreYouSurePanel)
        .Field("_defaultCoins", &ShopCanvas::_defaultCoins)
        .Operation("Equip", &ShopCanvas::Equip)
        .Operation("Buy", &ShopCanvas::Buy)
        .Operation("BackHandler", &ShopCanvas::BackHandler)
        .Operation("YesHandler", &ShopCanvas::YesHandler)
        .Operation("NoHandler", &ShopCanvas::NoHandler);
}

void ShopCanvas::OnFirstTick() {
    LoadAllStaffs();
    LoadEquipedStaff();
    LoadCoins();
    // The viewed staff is null until this line, and UpdateView dereferences it, so the shop opens
    // on the equipped staff before the first redraw.
    _currentStaff = currentEquipedStaff;
    UpdateView();
    // A listener that outlives the shop does nothing.
    const platform::Ref<ShopCanvas> self(this);
    _buy->AddListener([self] {
        if (self) {
            self->Buy();
        }
    });
    _equip->AddListener([self] {
        if (self) {
            self->Equip();
        }
    });
}

void ShopCanvas::Load() {
    LoadAllStaffs();
    LoadEquipedStaff();
    LoadCoins();
}

void ShopCanvas::LoadAllStaffs() {
    _allStaffs = ReadStaffList(Context(), _deafaultStaffInfo);
}

void ShopCanvas::LoadEquipedStaff() {
    // This value is only logged; the choice below reads the key again and may refuse it.
    const int stored = Context().Prefs().GetInt(kEquippedStaffKey, static_cast<int>(_defaultStaff));
    Logger().Game("indexEquipedStaff = " + std::to_string(stored));
    if (const auto position = ResolveEquippedStaff(Context(), _allStaffs, _defaultStaff)) {
        currentEquipedStaff = _allStaffs[*position];
    } else {
        // Nothing in the list is bought: none of its entries is equipped.
        currentEquipedStaff = std::make_shared<StaffInfo>();
        currentEquipedStaff->staffType = _defaultStaff;
    }
}

// Replaces any balance that scene data put in _coins.
void ShopCanvas::LoadCoins() {
    _coins = CoinBalance::Read(Context(), _defaultCoins);
}

// Lists without an entry for the shown staff end up fully hidden.
void ShopCanvas::ShowOnly(const std::vector<StaffObjects>& lists, StaffType shown) {
    for (const StaffObjects& entry : lists) {
        if (entry.staffType == shown) {
            entry.Activate();
        } else {
            entry.DeActivate();
        }
    }
}

void ShopCanvas::UpdateView() {
    _textCoins->SetText(std::to_string(_coins));
    // A price equal to the balance is enough. With 80 coins and an unbought staff at 50, Buy is
    // enabled and Equip is not; after the purchase 30 coins remain, Buy goes off and Equip comes
    // on.
    _buy->SetInteractable(!_currentStaff->bought && _currentStaff->price <= _coins);
    // This compares pointers, not staff types: the equipped staff is the very same list entry.
    _equip->SetInteractable(_currentStaff != currentEquipedStaff && _currentStaff->bought);
    ShowOnly(staffObjects, _currentStaff->staffType);
    ShowOnly(equipedObjects, currentEquipedStaff->staffType);
}

void ShopCanvas::SetCurrentStaff(StaffType newStaffType) {
    const auto found = std::find_if(_allStaffs.begin(), _allStaffs.end(),
                                    [&](const auto& staff) { return staff->staffType == newStaffType; });
    // A staff the list lacks (the default list without it) cannot be shown: the view stays.
    if (found == _allStaffs.end()) {
        return;
    }
    _currentStaff = *found;
    UpdateView();
}

void ShopCanvas::Buy() {
    // Checked again here because Buy is also a registered operation, which can be called without
    // the button's flag.
    if (_currentStaff->price > _coins) {
        return;
    }
    _currentStaff->bought = true;
    _coins -= _currentStaff->price;
    UpdateView();
    // The new balance is stored before it is announced.
    Save();
    CoinBalance::Announce(Context(), _coins);
}

void ShopCanvas::Equip() {
    currentEquipedStaff = _currentStaff;
    UpdateView();
    Save();
}

// The three writes share one flush at the end, so the list and the position that refers to it go
// out together.
void ShopCanvas::Save() {
    SaveCoins();
    SaveEquipedStaff();
    SaveAllStaffs();
    Context().Prefs().Flush();
}

void ShopCanvas::SaveCoins() {
    Context().Prefs().SetInt(CoinBalance::kKey, _coins);
}

void ShopCanvas::SaveEquipedStaff() {
    platform::PrefStore& prefs = Context().Prefs();
    // The stored number is the entry's position in the list, not its staff type: the third entry
    // is stored as 2 whatever staff it holds. Changing the list order would therefore change what
    // is equipped.
    const auto position = std::find(_allStaffs.begin(), _allStaffs.end(), currentEquipedStaff);
    if (position == _allStaffs.end()) {
        // No staff of the list is equipped: nothing stored, so the default is read back.
        prefs.DeleteKey(kEquippedStaffKey);
        return;
    }
    prefs.SetInt(kEquippedStaffKey, static_cast<int>(position - _allStaffs.begin()));
}

void ShopCanvas::SaveAllStaffs() {
    AllStaffSaveData saved;
    saved.Staffs = _allStaffs;
    Context().Prefs().SetString(kAllStaffsKey, platform::ToJson(saved));
}

void ShopCanvas::BackHandler() {
    _shopCanvas->SetActive(false);
    _allButtons->SetActive(true);
    _gameLogo->SetActive(true);
    Save();
}

// Every key goes, progress and language included; the bindings file beside the store is not a
// key of it and stays.
void ShopCanvas::YesHandler() {
    platform::PrefStore& prefs = Context().Prefs();
    prefs.DeleteAll();
    prefs.Flush();
    // Reading again after the erase replaces the old list, equipped staff and balance with
    // defaults, so a later Save from this object would not write the erased values back.
    LoadAllStaffs();
    LoadEquipedStaff();
    LoadCoins();
    LoadMainMenu(Context());
}

void ShopCanvas::NoHandler() {
    AreYouSurePanel->SetActive(false);
}

} // namespace ellor
