/*
 * Switches a 640 x 480 display to 800 x 600 once the user agrees, and later puts the old size
 * back. The two functions share a SavedDisplayMode kept in the session.
 */
#include "frame/display_mode.h"

#include "ui/kit/message_window.h"

namespace varenso {
namespace {

constexpr QSize tooSmall{640, 480};
constexpr QSize largeEnough{800, 600};

// Empty unless a switch succeeded, which tells restoreDisplayMode whether there is anything to
// undo.
struct SavedDisplayMode {
    std::optional<QSize> size;
};

} // namespace

Task<> MudaResolucaoVideo(Activity& activity, QSize display) {
    const QString title = "Modifica Resolução do Vídeo";
    if (display != tooSmall)
        co_return;
    // A clerk is not asked to agree to what cannot be done.
    if (!canSetDisplaySize())
        co_return co_await tell(
            activity,
            "O monitor está em 640 x 480, e as janelas do programa pedem 800 x 600.|Mude a "
            "resolução nas configurações de tela do computador.",
            title);
    if (!co_await confirm(activity,
                          "O programa vai mudar a resolução do seu monitor para 800 x 600. Ao encerrar, a "
                          "configuração original será restaurada||  Continua?",
                          title))
        co_return;
    // The old size is stored after success alone, so a failed switch leaves nothing to restore.
    if (setDisplaySize(largeEnough) == DesktopAnswer::Done)
        activity.session().remembered<SavedDisplayMode>().size = display;
    else
        co_await tell(activity,
                      "Não foi possível mudar a resolução do monitor.|Mude-a nas configurações de tela do "
                      "computador.",
                      title);
}

void restoreDisplayMode(Session& session) {
    // Taking the value out empties it, so a second call does nothing.
    if (const auto saved = std::exchange(session.remembered<SavedDisplayMode>().size, {}))
        std::ignore = setDisplaySize(*saved);
}

} // namespace varenso
