/*
 * Translates between code page 437 bytes, Unicode and UTF-8, with an ASCII look-alike for each
 * byte. The glyph tables and their ASCII twins are indexed by the same byte, so the position of an
 * entry is its meaning. On the way out a byte goes through to_unicode() and is then encoded; on
 * the way in take_utf8() decodes a character, which from_unicode() looks up in the upper table.
 */
#include "platform/codepage.h"

#include <langinfo.h>

#include <clocale>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/environment.h"

namespace tarvo::platform {
namespace {

constexpr std::u32string_view low_glyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view high_glyphs =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr std::string_view low_ascii = " @@****.#o#mfdd*><|!PS_|^v><L-^v";
constexpr std::string_view high_ascii =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--?\?!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFTOd8fen=+><()/~o..vn2# ";

constexpr std::uint8_t house = 0x7F;
constexpr std::uint8_t first_high = 0x80;
constexpr std::uint8_t first_line = 0xB3;
// Entry i belongs to byte 0xB3 + i: 0xC4 is index 17, 'q'. Double lines share the letters of
// single ones, so 0xBA is 'x' like 0xB3.
constexpr std::string_view line_names = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";

static_assert(low_glyphs.size() == 32 && low_ascii.size() == 32);
static_assert(high_glyphs.size() == 128 && high_ascii.size() == 128);
static_assert(first_line + line_names.size() == 0xDB);

char32_t to_unicode(std::uint8_t ch) {
  if (ch < ' ') return low_glyphs[ch];
  if (ch >= first_high) return high_glyphs[ch - first_high];
  return ch == house ? U'⌂' : ch;
}

}  // namespace

bool locale_is_utf8() {
  // A locale object of its own reads the user's settings without changing the locale of the whole
  // program.
  if (locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr)) {
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return utf8;
  }
  // Over ssh the locale is often one that this host lacks. Its name still tells.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    // The first variable that is set decides alone, in the order in which the C library ranks
    // them.
    if (const auto name = setting(variable)) return upcase(*name).find("UTF") != std::string::npos;
  }
  return false;
}

std::string utf8_glyph(std::uint8_t ch) {
  const char32_t code = to_unicode(ch);
  const auto part = [code](char32_t mark, int shift) {
    return static_cast<char>(mark | ((code >> shift) & 0x3F));
  };
  if (code < 0x80) return {static_cast<char>(code)};
  if (code < 0x800) return {part(0xC0, 6), part(0x80, 0)};
  // Three bytes reach up to U+FFFF, which covers both tables. U+2588 becomes E2 96 88.
  return {part(0xE0, 12), part(0x80, 6), part(0x80, 0)};
}

char ascii_glyph(std::uint8_t ch) {
  if (ch < ' ') return low_ascii[ch];
  if (ch >= first_high) return high_ascii[ch - first_high];
  return ch == house ? '^' : static_cast<char>(ch);
}

char line_drawing_name(std::uint8_t ch) {
  const int index = ch - first_line;
  return index >= 0 && index < length(line_names) ? line_names[to_size(index)] : '\0';
}

std::optional<std::uint8_t> from_unicode(char32_t character) {
  // The index is the distance from 0x80: é is at 2 and gives 0x82. The glyphs of the control
  // codes, such as ♥, are not looked for and give nothing.
  const auto index = high_glyphs.find(character);
  if (character < first_high || index == std::u32string_view::npos) return std::nullopt;
  return static_cast<std::uint8_t>(first_high + index);
}

int utf8_length(char lead) {
  // The leading one bits of the first byte give the length: 0xC3 has two. A continuation byte has
  // one and ASCII none, and both count as 1.
  const int ones = std::countl_one(to_byte(lead));
  return ones >= 2 && ones <= 4 ? ones : 1;
}

std::optional<char32_t> take_utf8(std::string_view& text) {
  const std::uint8_t lead = to_byte(text.front());
  const auto size = to_size(utf8_length(text.front()));
  const std::string_view rest = text.substr(1, size - 1);
  // Only the first byte goes for now, so that after a failure below the next call starts at the
  // byte behind it.
  text.remove_prefix(1);
  if (lead < first_high) return lead;
  if (size == 1 || rest.size() != size - 1) return std::nullopt;

  // The mask keeps the data bits of the lead, 0x1F for a size of 2. C3 A9 thus gives 3 << 6 |
  // 0x29, which is 0xE9 or é.
  char32_t character = lead & (0x7FU >> size);
  for (const char c : rest) {
    if (std::countl_one(to_byte(c)) != 1) return std::nullopt;
    character = character << 6 | (to_byte(c) & 0x3FU);
  }
  if (character < first_high) return std::nullopt;  // ASCII in disguise
  text.remove_prefix(rest.size());
  return character;
}

}  // namespace tarvo::platform
