/*
 * Plays the part of a social network with one local identity: an id, a token, a name and a login
 * flag, loaded by the constructor and written back by Save. LogIn opens one of two dialogs,
 * depending on whether an identity exists, and both end in Finish, which updates the login and
 * answers the caller. Logging out keeps the identity, so the next login only asks to confirm it.
 * The profile and picture requests are answered from the same data, through the main thread's
 * queue.
 */
#include "platform/social/LocalSocial.h"

#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "platform/device/SystemUi.h"

#include <fmt/format.h>

namespace platform {

using engine::MainThread;
using SystemUi::Phrase;

namespace {

// Sixty days in seconds, 5,184,000. It is counted afresh from each sign-in and each ActivateApp
// that finds a running login.
constexpr std::int64_t tokenLifetime = std::int64_t{60} * 86400;
constexpr int idBytes = 8;
constexpr int tokenBytes = 24;
constexpr int longestName = 24;
constexpr int picturesOfEachKind = 18;
constexpr int pictureCount = 2 * picturesOfEachKind;
constexpr float pictureSize = 96;
constexpr Phrase dialogTitle{"Accesso social", "Social sign-in"};
constexpr Phrase cancelText{"Annulla", "Cancel"};
constexpr Phrase signInText{"Accedi", "Sign in"};

// Even numbers are male and odd ones female, and each pair shares a file number that starts at 01.
// So 0 gives Male/m_01, 1 gives Female/f_01, and the last, 35, gives Female/f_18.
engine::Sprite PictureNumbered(int number)
{
    const char* stem = number % 2 ? "Female/f" : "Male/m";
    return engine::Resources::FindSprite(fmt::format("PlayersAvatars/Basic/{}_{:02}", stem, number / 2 + 1));
}

// Reads the picture's number from the first two characters of an id: "07" and whatever follows
// gives 7, which is Female/f_04. An id that doesn't begin with a number gives an empty sprite.
engine::Sprite PictureOf(std::string_view id)
{
    const auto number = engine::ParseNumber<int>(id.substr(0, 2));
    return number ? PictureNumbered(*number) : engine::Sprite();
}

} // namespace

LocalSocial::LocalSocial()
{
    const auto text = engine::DataFolder::Read(FileName);
    if (!text) return;
    const Json document = ParseJson(*text);
    const JsonView stored = document;
    // An identity needs both its id and its token. Without either the file is set aside and the
    // members stay empty, so the next LogIn asks for a new identity.
    if (!stored["id"].IsText() || !stored["token"].IsText()) {
        engine::DataFolder::SetAside(FileName);
        return;
    }
    token = {stored["id"].Text(), stored["token"].Text(), stored["expires"].LongOr(0)};
    name = stored["name"].TextOr();
    loggedIn = stored["loggedIn"].BoolOr(false);
}

void LocalSocial::Initialize(std::function<void()> onDone, std::function<void(bool)> visibility)
{
    initialized = true;
    // An empty `visibility` leaves an earlier listener in place.
    if (visibility) onVisibility = std::move(visibility);
    MainThread::Post(std::move(onDone));
}

// Using the game keeps a login that has not lapsed alive.
void LocalSocial::ActivateApp()
{
    // A lapsed login is not renewed here; that takes a new sign-in through Finish.
    if (!loggedIn || token.expirationTime < engine::Time::WallSeconds()) return;
    token.expirationTime = engine::Time::WallSeconds() + tokenLifetime;
    Save();
}

void LocalSocial::LogIn(const std::vector<std::string>&, Done onDone)
{
    // `onLoginDone` is also the sign that a dialog is up. A second LogIn meanwhile opens no other
    // dialog but replaces the callback, so only the latest caller gets the answer. Finish calls it
    // unchecked, so `onDone` must hold a function.
    const bool dialogIsUp = bool(onLoginDone);
    onLoginDone = std::move(onDone);
    if (dialogIsUp) return;
    if (onVisibility) onVisibility(false);
    if (token.userId.empty())
        AskForIdentity();
    else
        ConfirmIdentity();
}

void LocalSocial::AskForIdentity()
{
    const SystemUi::Dialog dialog("socialSignIn", dialogTitle,
                                  {"Scegli il nome e la foto con cui gli altri ti vedranno.",
                                   "Choose the name and picture that others will see."});
    const auto chooser = ui::Row(dialog.Body(), theme::gapLarge).Justify(ui::Justify::Center);
    const auto previous = ui::IconButton(chooser, "btSocialPrevious", "Icons/previous");
    const auto picture = ui::Picture(chooser).Size(pictureSize).Rounded(theme::round);
    const auto next = ui::IconButton(chooser, "btSocialNext", "Icons/forward");
    // The number is shared because the arrows and the sign-in button use it long after this method
    // has returned.
    const auto chosen = std::make_shared<int>(0);
    // Adding the count before the remainder keeps the number from going negative: a step back from
    // 0 gives (0 - 1 + 36) % 36 = 35, and a step on from 35 gives 72 % 36 = 0.
    const auto turn = [picture, chosen](int step) {
        *chosen = (*chosen + step + pictureCount) % pictureCount;
        picture->sprite = PictureNumbered(*chosen);
    };
    turn(0);
    previous.OnClick(*picture, [turn] { turn(-1); });
    next.OnClick(*picture, [turn] { turn(1); });

    const auto field = ui::LineInput(dialog.Body(), "inputSocialName");
    field->characterLimit = longestName;
    field->SetPlaceholder(Phrase{"Il tuo nome", "Your name"}());

    dialog.AddAnswer("btSocialCancel", theme::secondaryButton, cancelText, [this] { Finish(false); });
    // The identity is made only in this handler. A cancelled first sign-in thus leaves the id
    // empty, and the next LogIn asks again.
    const auto signIn =
        dialog.AddAnswer("btSocialSignIn", theme::primaryButton, signInText, [this, field, chosen] {
            name = engine::Trim(field->Text());
            // The number must take exactly two digits, since PictureOf reads two. Unpadded, a 7
            // would be read together with the first random character.
            token.userId = fmt::format("{:02}{}", *chosen, engine::SecureRandomHex(idBytes));
            token.tokenString = engine::SecureRandomHex(tokenBytes);
            Finish(true);
        });
    // The field starts empty, so the button starts disabled. The test trims just as the handler
    // does, so a name of blanks can't be signed in with.
    signIn->interactable = false;
    field->OnValueChanged.Add(signIn.Get(), [signIn](const std::string& text) {
        signIn->interactable = !engine::Trim(text).empty();
    });
    field->Activate();
}

void LocalSocial::ConfirmIdentity()
{
    const SystemUi::Dialog dialog("socialSignIn", dialogTitle,
                                  {"Vuoi continuare con questo profilo?", "Continue with this profile?"});
    ui::Picture(dialog.Body()).Size(pictureSize).Rounded(theme::round)->sprite = PictureOf(token.userId);
    ui::Text(dialog.Body(), theme::heading, name).TextColor(theme::ink).Centered().Ellipsis();
    dialog.AddAnswer("btSocialCancel", theme::secondaryButton, cancelText, [this] { Finish(false); });
    dialog.AddAnswer("btSocialSignIn", theme::primaryButton, signInText, [this] { Finish(true); });
}

void LocalSocial::Finish(bool signedIn)
{
    loggedIn = signedIn;
    if (signedIn) token.expirationTime = engine::Time::WallSeconds() + tokenLifetime;
    // After a cancelled first sign-in there is no identity to keep, and no file is written.
    if (!token.userId.empty()) Save();
    if (onVisibility) onVisibility(true);
    // The callback is taken out before it is called. If it calls LogIn again, that call finds no
    // dialog up and opens a new one.
    std::exchange(onLoginDone, {})({.raw = ToText({{"signedIn", signedIn}}), .cancelled = !signedIn});
}

void LocalSocial::LogOut()
{
    // exchange gives the former value, so the file is written only if someone was logged in. The
    // id and token stay for ConfirmIdentity.
    if (std::exchange(loggedIn, false)) Save();
}

std::optional<Social::AccessToken> LocalSocial::CurrentToken() const
{
    // The expiry is not checked here; a caller that cares must compare `expirationTime` itself.
    return loggedIn ? std::optional(token) : std::nullopt;
}

void LocalSocial::GetGraph(const std::string& query, Done onDone)
{
    Result result;
    // Whatever fields a "me?" query names, the answer has these same four.
    if (loggedIn && query.starts_with("me?")) {
        // Without a blank, find gives npos, and min brings it down to the length so that both
        // substr calls stay in range. "One Two Three" gives "One" and "Two Three"; "One" alone
        // gives "One" and an empty last name.
        const std::size_t blank = std::min(name.find(' '), name.size());
        result.raw = ToText({{"id", token.userId},
                             {"name", name},
                             {"first_name", name.substr(0, blank)},
                             {"last_name", std::string(engine::Trim(name.substr(blank)))}});
    } else {
        result.error = loggedIn ? "Unknown request" : "Not logged in";
    }
    MainThread::Post([onDone, result] { onDone(result); });
}

void LocalSocial::LoadPicture(const std::string& address, std::function<void(engine::Sprite)> onDone)
{
    // The id is the part between the last slash before "/picture?" and that mark:
    // "x/07ab/picture?w=96" is cut to "x/07ab" and then to "07ab". If a mark is absent, npos makes
    // the cut keep the whole text.
    const std::string upToId = address.substr(0, address.find("/picture?"));
    const engine::Sprite picture = PictureOf(upToId.substr(upToId.rfind('/') + 1));
    MainThread::Post([onDone, picture] { onDone(picture); });
}

void LocalSocial::Save() const
{
    // The keys must match those the constructor reads.
    engine::DataFolder::Write(FileName, ToText({{"id", token.userId},
                                                {"token", token.tokenString},
                                                {"expires", token.expirationTime},
                                                {"name", name},
                                                {"loggedIn", loggedIn}}));
}

} // namespace platform
