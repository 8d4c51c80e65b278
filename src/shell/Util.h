#pragma once

#include "engine/core/Object.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

class UI_Manager;
namespace engine {
class Texture;
}
namespace ui {
class Box;
}

// Stateless helpers that the whole game shares. Bytes are held in strings.
namespace Util {

// Dates, all in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
DateTime Now();
// Whole seconds since 1970.
std::int64_t ConvertToEpochDate(DateTime date);
DateTime ConvertFromEpochDate(std::int64_t milliseconds);
// "2024-03-05T07:08:09"
std::string StrDateUTC_FromDateTime(DateTime date);

// Numbers and texts.
// "12.345"; an amount of more than eight digits stays as it is.
std::string ConvertCoinsIntToString(std::int64_t amount);
// The same for a text of up to ten digits.
std::string InserThousandInToString(std::string digits);
// At most `cutOff` characters, ending in "..." when cut; "NA" for no text.
std::string CutOffString(std::string_view text, int cutOff);
// "01:02:05"
std::string FormatTimeGame(int seconds);
// 126 for "1.2.6"; 0 for what is not a version.
int ConvertVersionToInt(std::string_view version);
std::string PlatformValue();
// The same id for both players, whichever comes first; empty when they are one.
std::string GetChaennelID_Chat(std::string id1, std::string id2);
// The device report that ends a message to support.
std::string DataUserDevice();
// The fields of a social-network profile. Throws when it is no JSON object or a field is no text.
std::map<std::string, std::string> DeserializeJSONProfile(std::string_view json);

// Screen and scene.
void CalculateAspectRatio();
// Keeps a full-screen box off the unsafe strips of a canvas `sizeRef` high. The scaffolds need none of it.
void ResizeContainerToSafeArea(ui::Box& rect, float sizeRef);
// Narrows a text on screens narrower than 1:2.
void ResizeWidthTextRow(ui::Box& rect, float valueRef, float correctionScale);
// Absent outside "main", "table" and "storyMode".
engine::Ref<UI_Manager> Get_UI_Manager();

// Files and images.
// The bytes of `name`.png in the data folder.
std::optional<std::string> LoadImageFromFile(std::string_view name);
std::shared_ptr<const engine::Texture> ScaleTexture(const engine::Texture& source, int width, int height);

// The cipher of the card art: DES-CBC with the build's key. A failure gives an empty text or nothing.
// To Base64.
std::string EncodeFromByte(std::string_view bytes);
// To hexadecimal digits, for a file name.
std::string EncodeFromString(std::string_view text);
// From Base64.
std::string DecodeToString(std::string_view text);
std::optional<std::string> DecodeToByte(std::string_view text);

} // namespace Util
