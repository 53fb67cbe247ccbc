/*
 * Forwards each host call to the main form. The caption passes through DecodeFileName before it
 * becomes the window title.
 */
#include "app/shell/widgets/shell_host.h"

#include "app/shell/widgets/main_form.h"
#include "platform/widgets/ansi.h"

namespace app {

void TShellHost::CloseAllChildren() { form_.CloseAllChildren(); }

bool TShellHost::DeactivateActiveChild() { return form_.DeactivateActiveChild(); }

void TShellHost::SetStatusText(const std::string& text) { form_.SetStatusText(text); }

void TShellHost::SetCaption(const std::string& caption) { form_.setWindowTitle(platform::DecodeFileName(caption)); }

// A change to the recent-files list is persisted by writing all of the form's settings.
void TShellHost::RecentFilesChanged() { form_.WriteSettings(); }

}  // namespace app
