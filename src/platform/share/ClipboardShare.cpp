/*
 * Copies the text to the clipboard and reports the outcome twice, to the player by a toast and to
 * the caller through `onDone`; Shared means that the copy worked, not that the text was pasted
 * anywhere.
 */
#include "platform/share/ClipboardShare.h"

#include "engine/core/MainThread.h"
#include "engine/host/Clipboard.h"
#include "platform/device/SystemUi.h"

namespace platform {

void ClipboardShare::Share(const std::string& text, Done onDone)
{
    constexpr SystemUi::Phrase success{"Invito copiato: incollalo in un messaggio.",
                                       "Invitation copied: paste it into a message."};
    constexpr SystemUi::Phrase failure{"Impossibile copiare l'invito.",
                                       "The invitation could not be copied."};
    const bool copied = engine::CopyToClipboard(text);
    SystemUi::Toast(copied ? success : failure);
    // The answer goes through the main thread's queue instead of being called inside Share, so the
    // handler takes copies of what it needs.
    engine::MainThread::Post(
        [onDone, copied] { onDone(copied ? Result::Shared : Result::NotShared, "clipboard"); });
}

} // namespace platform
