/*
 * Converts between CP936 bytes and UTF-16 through one loop, Converter::Convert, which lets iconv
 * run as far as it can and writes a replacement wherever it stops. ToCp936 and FromCp936 each keep
 * their own static Converter and differ in the replacement and in how much input a stop skips. A
 * descriptor holds state during a conversion and no lock guards it, so one direction must not run
 * on two threads at once.
 */
#include "toolkit/qt/cp936_text.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/memory_service.h"

namespace toolkit::qt {
namespace {

// The byte order is spelt out because plain "UTF-16" as a target would make iconv put a byte-order
// mark before the text.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One conversion descriptor per direction, opened on first use and kept for the process.
class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(OpenConversion(to, from)) {}
  ~Converter() { iconv_close(descriptor_); }
  // A copy would close the same descriptor twice.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input whole. Where iconv stops at a character the target cannot hold (or an input
  // sequence that is no character), writes replacement and skips skipLength(rest) input bytes.
  std::string Convert(std::string_view input, std::string_view replacement,
                      std::size_t (*skipLength)(std::string_view rest), std::size_t capacity) {
    std::string output;
    Grow(output, capacity + replacement.size());
    // Puts the descriptor back in its initial state, so nothing carries over from the previous
    // text.
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    while (inLeft > 0) {
      // Taken anew each round, since Grow may have moved the buffer.
      char* out = output.data() + written;
      std::size_t outLeft = output.size() - written;
      const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
      const int error = errno;
      written = output.size() - outLeft;
      if (result != static_cast<std::size_t>(-1)) break;
      // E2BIG only means the output is full: no input is skipped and the next round resumes there.
      // Other errors, including a sequence cut off at the end, cost one replacement.
      if (error != E2BIG) {
        // The skip must be at least 1 and at most inLeft, or the loop would stall or the count
        // wrap round.
        const std::size_t skip = skipLength(std::string_view(in, inLeft));
        in += skip;
        inLeft -= skip;
        if (output.size() - written < replacement.size()) Grow(output, output.size() * 2);
        std::copy(replacement.begin(), replacement.end(), output.data() + written);
        written += replacement.size();
      }
      if (output.size() - written < 2 * replacement.size() + 8)
        Grow(output, output.size() * 2 + 16);
    }
    output.resize(written);
    return output;
  }

 private:
  static void Grow(std::string& output, std::size_t size) {
    AllocateOrReport(size, [&] { output.resize(size); });
  }

  iconv_t descriptor_;
};

// A surrogate pair is one character; anything else that iconv refuses is one code unit.
std::size_t Utf16CharacterLength(std::string_view rest) {
  if (rest.size() < 4) return rest.size() < 2 ? rest.size() : 2;
  char16_t first;
  char16_t second;
  std::memcpy(&first, rest.data(), 2);
  std::memcpy(&second, rest.data() + 2, 2);
  // For example D83D DE00 passes both masks, so its four bytes become one "?" instead of two.
  const bool pair = (first & 0xFC00) == 0xD800 && (second & 0xFC00) == 0xDC00;
  return pair ? 4 : 2;
}

// Skipping only the lead byte lets the next one be read on its own: 81 20 gives "?" and a space.
std::size_t OneByte(std::string_view) {
  return 1;
}

}  // namespace

void* OpenConversion(const char* to, const char* from) {
  const iconv_t descriptor = iconv_open(to, from);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) {
    const std::string why = std::string("iconv cannot convert from ") + from + " to " + to + ": " +
                            std::strerror(errno) + "; the window could show no text\n";
    std::fputs(why.c_str(), stderr);
    std::abort();
  }
  return descriptor;
}

std::string ToCp936(QStringView text) {
  static Converter toCp936("CP936", kUtf16);
  const std::string_view units(reinterpret_cast<const char*>(text.utf16()),
                               static_cast<std::size_t>(text.size()) * 2);
  // A UTF-16 unit never needs more than two CP936 bytes.
  return toCp936.Convert(units, "?", Utf16CharacterLength, units.size());
}

QString FromCp936(std::string_view bytes) {
  static Converter fromCp936(kUtf16, "CP936");
  const char16_t question = u'?';
  // A CP936 byte yields at most one UTF-16 unit, hence two bytes of room for each.
  const std::string units =
      fromCp936.Convert(bytes, std::string_view(reinterpret_cast<const char*>(&question), 2),
                        OneByte, bytes.size() * 2);
  // The size counts bytes, with two more for QString's terminating null; the length passed below
  // counts units, so 4 bytes make a string of 2.
  return AllocateOrReport(units.size() + 2, [&] {
    return QString(reinterpret_cast<const QChar*>(units.data()),
                   static_cast<qsizetype>(units.size() / 2));
  });
}

}  // namespace toolkit::qt
