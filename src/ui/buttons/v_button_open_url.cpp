/*
 * An accepted click passes androidUrl to the platform's links.
 */
#include "ui/buttons/v_button_open_url.h"

#include "platform/links.h"
#include "platform/platform.h"

namespace boltara {

void VButtonOpenUrl::OnClick() { Platform::Get().links->Open(androidUrl); }

}  // namespace boltara
