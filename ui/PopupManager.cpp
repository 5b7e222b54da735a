/*
 * Turns a popup kind into a popup of the active scene and passes the request on. The container
 * pointer is the only state: it is looked up again at each change of active scene and dropped when
 * that container says it is going away. Opening, closing and asking all go through GetPopup, so
 * its null result covers a missing container everywhere.
 */
#include "ui/PopupManager.h"

#include "engine/scene/SceneManager.h"
#include "ui/Popup.h"
#include "ui/PopupContainer.h"

namespace orchard {

void PopupManager::OnSingletonAwake() {
    // Nothing is looked up here, so container_ stays null until a scene change is announced.
    engine::GetScenes().OnActiveSceneChanged().AddListener<&PopupManager::BindToActiveScene>(this);
}

void PopupManager::OnSingletonDestroy() {
    engine::GetScenes().OnActiveSceneChanged().RemoveListener<&PopupManager::BindToActiveScene>(this);
}

void PopupManager::BindToActiveScene(const std::string&, const std::string&) {
    container_ = engine::GetScenes().FindComponent<PopupContainer>();
}

void PopupManager::Forget(const PopupContainer& container) {
    // Compared first, because a container that leaves after the next one was bound must not clear
    // the new binding.
    if (container_ == &container) container_ = nullptr;
}

Popup* PopupManager::GetPopup(PopupKind kind) const {
    // A negative kind turns into a huge unsigned index, so the single size check below rejects
    // both ends.
    const auto index = static_cast<std::size_t>(kind);
    if (container_ == nullptr || index >= container_->PopupList().size()) return nullptr;
    return container_->PopupList()[index];
}

Popup* PopupManager::OpenPopup(PopupKind kind) {
    Popup* popup = GetPopup(kind);
    if (popup) popup->Open();
    return popup;
}

void PopupManager::ClosePopup(PopupKind kind) {
    if (Popup* popup = GetPopup(kind)) popup->Close();
}

void PopupManager::CloseAllPopup() {
    for (int kind = static_cast<int>(PopupKind::PopupSettings); kind <= static_cast<int>(PopupKind::PopupAlert); ++kind) {
        if (static_cast<PopupKind>(kind) != PopupKind::PopupLoading) ClosePopup(static_cast<PopupKind>(kind));
    }
}

bool PopupManager::IsOpenPopup(PopupKind kind) const {
    const Popup* popup = GetPopup(kind);
    return popup && popup->IsOpen();
}

bool PopupManager::IsOpenPopup() {
    // Static, so callers may ask when no manager exists; the answer is then false.
    const PopupManager* manager = Instance();
    if (manager == nullptr) return false;
    for (int kind = 0; kind < static_cast<int>(PopupKind::End); ++kind) {
        if (manager->IsOpenPopup(static_cast<PopupKind>(kind))) return true;
    }
    return false;
}

}  // namespace orchard
