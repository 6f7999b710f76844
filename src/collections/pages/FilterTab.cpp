/*
 * Binds a tab's button to Filter_Clicked on creation and shows or hides the tab's objects by its
 * active flag.
 */
#include "collections/pages/FilterTab.h"

#include "platform/ui/Button.h"

namespace Orvanel {

void FilterTab::OnCreate() {
    if (Button* button = Object().Get<Button>(); AutoBind && button) {
        // Drops earlier listeners, so that a click reaches only Filter_Clicked.
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, &FilterTab::Filter_Clicked);
    }
    UpdateActiveObjects();
}

void FilterTab::UpdateActiveObjects() {
    for (SceneObject* object : ObjectsOnActive) {
        if (object) {
            object->SetActive(m_IsActive);
        }
    }
}

} // namespace Orvanel
