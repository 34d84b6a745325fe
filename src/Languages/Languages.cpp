#include "Languages/Languages.h"

#include "Languages/Library/Components/LocaleImage.h"
#include "Languages/Library/Components/LocaleText.h"

namespace Languages {

void RegisterComponents() {
    using namespace Library::Components;
    using Engine::RegisterComponent;

    RegisterComponent<LocaleText>("LocaleText");
    RegisterComponent<LocaleUiText>("LocaleUiText");
    RegisterComponent<RichTextLabelEx>("RichTextLabelEx");
    RegisterComponent<LocaleWorldText>("LocaleWorldText");
    RegisterComponent<LocaleMeshTextBinder>("LocaleMeshTextBinder");
    RegisterComponent<LocaleImage>("LocaleImage");
    RegisterComponent<LocaleRawImage>("LocaleRawImage");
    RegisterComponent<LocaleSpriteRenderBinder>("LocaleSpriteRenderBinder");
}

}  // namespace Languages
