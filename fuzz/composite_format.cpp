// Feeds arbitrary format strings and values to the composite formatter. It must never throw or
// crash, and a format it rejects must come back unchanged from Format.
#include "Brantel/Text/CompositeFormat.h"
#include "Brantel/Text/Culture.h"
#include "Engine/Core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Brantel::Text::CompositeFormat;
using Brantel::Text::FormatArgument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (Engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    if (size < 2)
        return 0;
    static const char* const cultures[] = {"en_US", "de_DE", "fr_FR", "es_ES", "ar_EG", "hi_IN", "ja_JP", "xx_bogus"};
    Brantel::Text::Culture::SetCurrent(cultures[data[0] % 8]);

    // The first byte picks the culture, the second the number of value bytes; values come from the
    // tail, the format is what lies between.
    const size_t valueBytes = std::min<size_t>(data[1], size - 2);
    const std::string format(reinterpret_cast<const char*>(data + 2), size - 2 - valueBytes);
    const uint8_t* values = data + size - valueBytes;
    std::vector<FormatArgument> arguments;
    for (size_t i = 0; i + 9 <= valueBytes; i += 9) {
        uint64_t bits = 0;
        std::memcpy(&bits, values + i + 1, sizeof bits);
        switch (values[i] % 6) {
        case 0:
            arguments.emplace_back(static_cast<int64_t>(bits));
            break;
        case 1:
            arguments.emplace_back(bits);
            break;
        case 2: {
            double d;
            std::memcpy(&d, &bits, sizeof d);
            arguments.emplace_back(d);
            break;
        }
        case 3: {
            float f;
            std::memcpy(&f, &bits, sizeof f);
            arguments.emplace_back(f);
            break;
        }
        case 4:
            arguments.emplace_back((bits & 1) != 0);
            break;
        default:
            arguments.emplace_back(std::string(reinterpret_cast<const char*>(values + i + 1), 8));
            break;
        }
    }

    std::string error;
    const std::optional<std::string> text = CompositeFormat::TryFormat(format, arguments, error);
    const std::string formatted = CompositeFormat::Format(format, arguments);
    if (text ? formatted != *text : formatted != format)
        __builtin_trap();
    return 0;
}
