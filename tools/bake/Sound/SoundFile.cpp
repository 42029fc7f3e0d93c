/*
 * Turns a finished recording into the bytes of a WAVE or an Ogg Vorbis file, built up in memory.
 * The WAVE is a fixed header followed by the samples of the left channel. For Vorbis, samples pass
 * through the encoder in chunks and come out as blocks, then packets, then Ogg pages, which are
 * appended to one string. The header packets must be written before the audio, and the end must be
 * announced before the last pages are taken.
 */
#include "Sound/SoundFile.h"

#include "Pipeline/BakeError.h"
#include "Sound/Instrument.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace Keepstone
{
namespace
{

constexpr float VorbisQuality = 0.5f;

// Lowest byte first: 0x1234 in two bytes is 0x34, 0x12. Bytes beyond `size` are dropped.
void AppendLittleEndian(std::string& bytes, size_t value, int size)
{
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> 8 * index);
}

// Encodes one recording, since the stream is ended and the bytes are moved out. The library's
// structures point to one another, so a copy would point into the original.
class VorbisEncoder
{
public:
    VorbisEncoder()
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, SynthSampleRate, VorbisQuality) != 0)
            throw BakeError("the Vorbis encoder cannot be set up");
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);

        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&analysis, &comment, headers.data(), &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream, &header);
        // Vorbis wants the audio to begin on a page of its own, so the headers are flushed even
        // though they do not fill one.
        TakePages(ogg_stream_flush);
    }

    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder()
    {
        // Undone in reverse, because the analysis state refers to `info`, which therefore goes
        // last.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    std::string Encode(const Recording& recording)
    {
        constexpr size_t ChunkSize = 4096;
        for (size_t start = 0; start < recording.Length(); start += ChunkSize)
        {
            const size_t count = std::min(ChunkSize, recording.Length() - start);
            float** buffers = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
            for (size_t side = 0; side < recording.channels.size(); ++side)
                std::copy_n(&recording.channels[side][start], count, buffers[side]);
            Submit(count);
        }
        Submit(0); // Marks the end.
        // ogg_stream_pageout holds back pages that are not yet full, so the remainder is forced
        // out.
        TakePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void Submit(size_t count)
    {
        vorbis_analysis_wrote(&analysis, static_cast<int>(count));
        // Blocks do not match the chunks: one submission may complete none or several, so each
        // stage is drained before more samples go in.
        while (vorbis_analysis_blockout(&analysis, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&analysis, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    // The function passed in decides whether only full pages are taken or whatever is waiting.
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*))
    {
        // The page points into the stream's own memory, which the next call may reuse, so it is
        // copied at once.
        for (ogg_page page; nextPage(&stream, &page) != 0;)
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace

std::string EncodeWave(const Recording& recording)
{
    constexpr size_t SampleSize = 2;
    constexpr size_t FormatSize = 16;
    constexpr size_t HeaderSizeAfterRiff = 36;
    const size_t dataSize = recording.Length() * SampleSize;

    std::string bytes = "RIFF";
    // Counts everything after this field: one second of sound is 36 + 88200 = 88236.
    AppendLittleEndian(bytes, HeaderSizeAfterRiff + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize, 4);
    AppendLittleEndian(bytes, 1, 2); // PCM.
    AppendLittleEndian(bytes, 1, 2); // Mono.
    AppendLittleEndian(bytes, SynthSampleRate, 4);
    AppendLittleEndian(bytes, SynthSampleRate * SampleSize, 4);
    AppendLittleEndian(bytes, SampleSize, 2);
    AppendLittleEndian(bytes, 8 * SampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // A negative sample wraps round in size_t, and its low 16 bits are the two's complement that
    // WAVE expects: -1 becomes -32767, written as 0x01, 0x80. Samples must lie between -1 and 1,
    // which Normalize ensures for peaks of 0 dB or less.
    for (const float sample : recording.channels[0])
        AppendLittleEndian(bytes, static_cast<size_t>(std::lround(sample * 32767.0f)), SampleSize);
    return bytes;
}

std::string EncodeVorbis(const Recording& recording)
{
    return VorbisEncoder().Encode(recording);
}

} // namespace Keepstone
