/*
 * Holds the bytes of a sound file and opens readers that decode them to stereo floats. Open picks
 * the decoder by the file's first bytes, and a reader's constructor checks the format and throws
 * ContentError, so reading needs no further checks of it. Readers look into the clip's bytes
 * without copying them, so the clip must outlive them. A Read that returns 0 means that no more
 * samples came.
 */
#include "Engine/Sound/SoundClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstring>

namespace Keepstone
{
namespace
{

/// Reads the plain form of the format: one "fmt " chunk of mono PCM, then the data.
class WaveReader final : public SoundReader
{
public:
    // A file shorter than the header leaves the data empty, and that test comes first, so the
    // header fields are not read from a file too short to hold them.
    explicit WaveReader(std::string_view file) : data(file.substr(std::min(HeaderSize, file.size())))
    {
        // The stated size must match what follows the header exactly: a file of 1044 bytes has to
        // say 1000. Chunks after the data are therefore refused too.
        if (data.empty() || ValueAt<uint32_t>(file, DataSizeOffset) != data.size())
            throw ContentError("the sound is cut short");
        if (ValueAt<uint16_t>(file, ChannelsOffset) != 1 || ValueAt<uint16_t>(file, BitsOffset) != 16 ||
            ValueAt<uint32_t>(file, RateOffset) != SoundSampleRate)
            throw ContentError("the sound is not 16-bit mono at 44100 Hz");
    }

    size_t Read(std::span<StereoSample> samples) override
    {
        const size_t count = std::min(samples.size(), SampleCount() - position);
        // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5. The one channel goes to both
        // sides.
        for (StereoSample& sample : samples.first(count))
            sample.left = sample.right = static_cast<float>(ValueAt<int16_t>(data, 2 * position++)) / 32768.0f;
        return count;
    }

    void Rewind() override { position = 0; }
    // Two bytes make a sample, so 1000 bytes hold 500.
    size_t SampleCount() const override { return data.size() / 2; }

private:
    static constexpr size_t ChannelsOffset = 22;
    static constexpr size_t RateOffset = 24;
    static constexpr size_t BitsOffset = 34;
    static constexpr size_t DataSizeOffset = 40;
    static constexpr size_t HeaderSize = 44;

    // Copies the bytes because the offset need not be aligned for T. They are taken in the
    // machine's own byte order, and the caller makes sure that they lie within the view.
    template <typename T>
    static T ValueAt(std::string_view bytes, size_t offset)
    {
        T value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    std::string_view data;
    size_t position = 0;
};

class VorbisReader final : public SoundReader
{
public:
    explicit VorbisReader(std::string_view file) : bytes(file)
    {
        // A stream cut anywhere still decodes, only shorter, so its last page has to be the one that ends it.
        if (!EndsItsStream(file))
            throw ContentError("the sound is cut short");
        // The decoder keeps this object's address for its callbacks, so the reader must not move
        // while it is open. There is no close callback, as the bytes belong to the clip.
        if (ov_open_callbacks(this, &decoder, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0)
            throw ContentError("the sound is damaged");
        const vorbis_info* info = ov_info(&decoder, -1);
        if (info->channels != 2 || info->rate != SoundSampleRate || ov_streams(&decoder) != 1 ||
            ov_pcm_total(&decoder, -1) <= 0)
        {
            // The destructor does not run when the constructor throws, so the opened decoder has
            // to be cleared here.
            ov_clear(&decoder);
            throw ContentError("the sound is not stereo at 44100 Hz");
        }
        sampleCount = static_cast<size_t>(ov_pcm_total(&decoder, -1));
    }
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader() override { ov_clear(&decoder); }

    size_t Read(std::span<StereoSample> samples) override
    {
        float** channels = nullptr;
        // The library may decode fewer samples than asked for. The channel arrays are its own and
        // hold until the next call, so they are interleaved at once.
        const long decoded = ov_read_float(&decoder, &channels, static_cast<int>(samples.size()), nullptr);
        // Errors are negative and become 0, which a playback takes for the end of the clip.
        const auto count = static_cast<size_t>(std::max(decoded, 0L));
        for (size_t index = 0; index < count; ++index)
            samples[index] = {channels[0][index], channels[1][index]};
        return count;
    }

    void Rewind() override { ov_pcm_seek(&decoder, 0); }
    size_t SampleCount() const override { return sampleCount; }

private:
    /// Whether the last page that begins in the file is whole and marks the end of the stream.
    static bool EndsItsStream(std::string_view file)
    {
        constexpr std::string_view Capture = "OggS";
        constexpr size_t TypeOffset = 5, SegmentCountOffset = 26, SegmentTableOffset = 27;
        constexpr uint8_t EndOfStream = 0x04;
        // Searching from the back finds the last page without walking through the earlier ones.
        const size_t page = file.rfind(Capture);
        if (page == std::string_view::npos || file.size() < page + SegmentTableOffset)
            return false;
        const auto segments = static_cast<uint8_t>(file[page + SegmentCountOffset]);
        // The table has one byte per segment, and must be there in full before it is summed.
        if (file.size() < page + SegmentTableOffset + segments)
            return false;
        // The body is as long as its segments together: sizes 255, 255 and 10 give 520 bytes, so
        // with 27 bytes of header and 3 of table the page takes 550. The file must end right
        // there.
        size_t bodySize = 0;
        for (size_t segment = 0; segment < segments; ++segment)
            bodySize += static_cast<uint8_t>(file[page + SegmentTableOffset + segment]);
        return (static_cast<uint8_t>(file[page + TypeOffset]) & EndOfStream) != 0 &&
               file.size() == page + SegmentTableOffset + segments + bodySize;
    }

    static size_t ReadBytes(void* target, size_t size, size_t count, void* source)
    {
        auto& self = *static_cast<VorbisReader*>(source);
        // At the end of the bytes this copies nothing, which the library reads as the end of the
        // file. A position beyond the end would throw, and Seek prevents that by clamping.
        const size_t copied = self.bytes.copy(static_cast<char*>(target), size * count, self.position);
        self.position += copied;
        return copied / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence)
    {
        auto& self = *static_cast<VorbisReader*>(source);
        const size_t relativeBase = whence == SEEK_CUR ? self.position : self.bytes.size();
        const size_t base = whence == SEEK_SET ? 0 : relativeBase;
        // A negative offset wraps when converted, and the sum wraps back: 100 bytes and an offset
        // of -10 from the end give 90.
        self.position = std::min(base + static_cast<size_t>(offset), self.bytes.size());
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<VorbisReader*>(source)->position); }

    std::string_view bytes;
    size_t position = 0;
    size_t sampleCount = 0;
    OggVorbis_File decoder{};
};

} // namespace

Asset<SoundClip> SoundClip::Load(std::string_view path, std::string bytes)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    return std::make_shared<SoundClip>(path.substr(path.rfind('/') + 1), std::move(bytes));
}

// Opening a reader for the length, in seconds, also checks the file, so a clip with a bad one is
// never constructed. Open reads the bytes, which must therefore be initialised before the length.
SoundClip::SoundClip(std::string_view clipName, std::string fileBytes)
    : name(clipName), bytes(std::move(fileBytes)), length(static_cast<float>(Open()->SampleCount()) / SoundSampleRate)
{
}

std::unique_ptr<SoundReader> SoundClip::Open() const
{
    if (bytes.starts_with("RIFF"))
        return std::make_unique<WaveReader>(bytes);
    // Whatever does not start as a wave file is tried as Vorbis, and refused there if it is not.
    return std::make_unique<VorbisReader>(bytes);
}

} // namespace Keepstone
