// Synthesised effects (OGG Vorbis) and music (MP3) of the marble game.
#include "Sounds.h"

#include "Common.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

// Times are given in seconds and turned into sample positions with this rate, and both encoders
// are told the same rate, so pitch and length stay right only while all of them use this one
// constant.
const int kRate = kSoundRate;

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A decaying tone with a few harmonics, added at time t0 (wrapping when loop is set).
void addTone(std::vector<float>& buf, double t0, double dur, double f0, double f1, double amp, double attack,
             double decay, const std::vector<double>& harmonics, bool loop) {
    // The result is added to what buf already holds, so calls can be layered. With loop set, buf
    // must not be empty, because positions are taken modulo its size.
    size_t start = size_t(t0 * kRate), len = size_t(dur * kRate);
    double phase = 0;
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        double f = f0 + (f1 - f0) * (double(i) / len);
        // The phase is summed step by step because the frequency glides from f0 to f1. Multiplying
        // the current frequency by t instead would bend the pitch wrongly during a glide.
        phase += 2 * M_PI * f / kRate;
        // A linear rise up to attack, then an exponential fall that reaches about 37% after decay
        // seconds. An attack of 0 never reaches the division, since t is not below 0.
        double env = (t < attack ? t / attack : std::exp(-(t - attack) / decay));
        double tail = std::min(1.0, double(len - i) / (0.01 * kRate));  // no click at the end
        double v = 0;
        // Entry h is the strength of the multiple h + 1 of the base frequency, which is why the
        // tables below keep zeros to hold a place.
        for (size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * std::sin(phase * double(h + 1));
        size_t at = start + i;
        if (loop) at %= buf.size();
        else if (at >= buf.size()) break;
        buf[at] += float(amp * env * tail * v);
    }
}

void addNoise(std::vector<float>& buf, double t0, double dur, double amp, double decay, double lowpass, Rng& rng,
              bool loop) {
    size_t start = size_t(t0 * kRate), len = size_t(dur * kRate);
    double y = 0;
    // One-pole low-pass coefficient: the closer to 1, the more of the previous output is kept. A
    // cutoff of 300 Hz gives about 0.96, one of 9000 Hz about 0.28.
    double a = std::exp(-2 * M_PI * lowpass / kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate;
        // Each sample takes one draw from the caller's generator, so adding, removing or
        // reordering noise calls changes the noise of later calls that share it.
        double x = rng.range(-1, 1);
        y = (1 - a) * x + a * y;
        // The decay is multiplied by a 2 ms rise and a 5 ms fall, so that even a very short burst
        // starts and ends without a jump.
        double env = std::exp(-t / decay) * std::min(1.0, t / 0.002) * std::min(1.0, double(len - i) / (0.005 * kRate));
        size_t at = start + i;
        if (loop) at %= buf.size();
        else if (at >= buf.size()) break;
        // Strong filtering leaves little amplitude, so cutoffs below 2000 Hz are raised threefold
        // to compensate.
        buf[at] += float(amp * env * y * (lowpass < 2000 ? 3.0 : 1.0));
    }
}

// Scales so that the largest magnitude becomes peak. Layered tones can add up beyond 1, so the
// effects call this last. Silence is left as it is, which avoids dividing by zero.
void normalise(std::vector<float>& s, double peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : s) v = float(v * peak / m);
}

const std::vector<double> kBell = {1.0, 0.0, 0.35, 0.0, 0.15};
const std::vector<double> kSoft = {1.0, 0.25, 0.08};
const std::vector<double> kSquareish = {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14};

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    uint32_t data = uint32_t(samples.size() * 2);
    // The RIFF size counts everything after its own field: 4 bytes for WAVE, 24 for the fmt chunk
    // and 8 for the data chunk header make 36, plus the samples.
    tag("RIFF"); u32(36 + data); tag("WAVE");
    // In order: chunk size 16, PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame and bits per sample. A change of channels or sample width must alter the last four
    // consistently, and data too.
    tag("fmt "); u32(16); u16(1); u16(1); u32(uint32_t(rate)); u32(uint32_t(rate * 2)); u16(2); u16(16);
    tag("data"); u32(data);
    // Clamping comes before scaling so that the cast to 16 bits cannot wrap. A sample of 0.5
    // becomes 16000 and is stored low byte first as 80 3E; -1 becomes -32000.
    for (float v : samples) u16(uint16_t(int16_t(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32000))));
    return writeBytes(path, b);
}

namespace {

// FNV-1a, so seeds do not depend on the standard library's string hash.
uint32_t nameHash(const std::string& s) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps values above 127 from being sign-extended, which would make
    // the hash depend on the platform's char type.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Mono {
    std::vector<float> s;
    explicit Mono(double seconds) : s(size_t(seconds * kRate), 0.f) {}
};

// Each branch sizes a buffer, layers tones and noise into it and normalises the sum. The generator
// is seeded from the name alone, so an effect does not depend on which others were made before it,
// or on which thread. A name with no branch gets the tick at the end.
Mono effect(const std::string& name) {
    Rng rng(nameHash(name));
    if (name == "button") {
        Mono m(0.09);
        addTone(m.s, 0, 0.08, 1100, 900, 0.8, 0.002, 0.02, kSoft);
        normalise(m.s, 0.7);
        return m;
    }
    if (name == "shoot") {
        Mono m(0.22);
        addTone(m.s, 0, 0.2, 950, 260, 0.7, 0.003, 0.06, kSoft);
        addNoise(m.s, 0, 0.12, 0.35, 0.03, 5000, rng);
        normalise(m.s, 0.8);
        return m;
    }
    if (name == "collision") {
        Mono m(0.12);
        addTone(m.s, 0, 0.1, 1900, 1800, 0.6, 0.0005, 0.018, {1.0, 0.0, 0.5});
        addTone(m.s, 0, 0.1, 2700, 2650, 0.4, 0.0005, 0.012, kSoft);
        addNoise(m.s, 0, 0.03, 0.4, 0.006, 8000, rng);
        normalise(m.s, 0.8);
        return m;
    }
    if (name == "rolling") {
        Mono m(1.4);
        // A decay of 10 s is nearly flat over 1.4 s (down to about 87%), so the loudness is shaped
        // by the loop below instead.
        addNoise(m.s, 0, 1.4, 1.0, 10.0, 300, rng);
        for (size_t i = 0; i < m.s.size(); ++i) {
            double t = double(i) / kRate;
            // The level swings between 0.2 and 1.0 eleven times a second, with a fade-in over 0.1
            // s and a fade-out over the last 0.3 s.
            m.s[i] *= float((0.6 + 0.4 * std::sin(2 * M_PI * 11 * t)) * std::min(1.0, t / 0.1) * std::min(1.0, (1.4 - t) / 0.3));
        }
        normalise(m.s, 0.7);
        return m;
    }
    if (name.rfind("comb", 0) == 0) {
        // The fifth character must be a digit from 0 to 4, as it indexes steps directly. For comb2
        // the root is 72 + 4 = 76, and the chord below plays 76, 80 and 83, each 0.07 s after the
        // one before.
        int k = name[4] - '0';
        static const int steps[] = {0, 2, 4, 7, 9};
        int root = 72 + steps[k];
        Mono m(0.7);
        addTone(m.s, 0.0, 0.5, noteHz(root), noteHz(root), 0.6, 0.003, 0.18, kBell);
        addTone(m.s, 0.07, 0.5, noteHz(root + 4), noteHz(root + 4), 0.5, 0.003, 0.18, kBell);
        addTone(m.s, 0.14, 0.55, noteHz(root + 7), noteHz(root + 7), 0.5, 0.003, 0.2, kBell);
        normalise(m.s, 0.75);
        return m;
    }
    if (name == "bomb") {
        Mono m(1.0);
        addNoise(m.s, 0, 1.0, 1.0, 0.25, 900, rng);
        addTone(m.s, 0, 0.6, 90, 35, 1.0, 0.002, 0.18, kSoft);
        normalise(m.s, 0.9);
        return m;
    }
    if (name == "prop_back") {
        Mono m(0.6);
        addTone(m.s, 0, 0.55, 1300, 280, 0.7, 0.01, 0.3, kSquareish);
        // A tremolo on top of the falling tone: the level moves between 0.4 and 1.0 eighteen times
        // a second.
        for (size_t i = 0; i < m.s.size(); ++i) m.s[i] *= float(0.7 + 0.3 * std::sin(2 * M_PI * 18 * i / kRate));
        normalise(m.s, 0.7);
        return m;
    }
    if (name == "prop_stop") {
        Mono m(0.8);
        for (int i = 0; i < 6; ++i)
            addTone(m.s, i * 0.05, 0.6, noteHz(88 - i * 3), noteHz(88 - i * 3), 0.4, 0.002, 0.15, kBell);
        normalise(m.s, 0.7);
        return m;
    }
    if (name == "star") {
        Mono m(0.6);
        const int notes[] = {84, 88, 91, 96};
        for (int i = 0; i < 4; ++i) addTone(m.s, i * 0.06, 0.4, noteHz(notes[i]), noteHz(notes[i]), 0.5, 0.002, 0.12, kBell);
        normalise(m.s, 0.7);
        return m;
    }
    if (name == "win") {
        Mono m(1.6);
        // The notes start 0.16 s apart but last 0.3 s, so they overlap; the fourth is held longer,
        // over a low note that starts with it at 0.48 s.
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            addTone(m.s, i * 0.16, i == 3 ? 0.9 : 0.3, noteHz(notes[i]), noteHz(notes[i]), 0.6, 0.005, i == 3 ? 0.4 : 0.15, kSquareish);
        addTone(m.s, 0.48, 1.0, noteHz(60), noteHz(60), 0.4, 0.01, 0.4, kSoft);
        normalise(m.s, 0.8);
        return m;
    }
    if (name == "lose") {
        Mono m(1.7);
        // Three falling semitones, then a longer last note that also slides down by 3%, about half
        // a semitone.
        const int notes[] = {67, 66, 65, 64};
        for (int i = 0; i < 4; ++i)
            addTone(m.s, i * 0.3, i == 3 ? 0.9 : 0.32, noteHz(notes[i]), noteHz(notes[i]) * (i == 3 ? 0.97 : 1.0), 0.6, 0.01,
                    i == 3 ? 0.45 : 0.2, kSquareish);
        normalise(m.s, 0.75);
        return m;
    }
    // path_point: a short tick
    Mono m(0.1);
    addTone(m.s, 0, 0.08, 2400, 2200, 0.6, 0.001, 0.015, kSoft);
    normalise(m.s, 0.6);
    return m;
}

// A looping tune: chords, bass, an arpeggio and, for the game, a beat. Notes that ring past the
// end wrap to the start, so the loop joins without a seam.
void music(bool game, std::vector<float>& left, std::vector<float>& right) {
    double bpm = game ? 128 : 100;
    int bars = 8;
    double beat = 60.0 / bpm;
    // The buffer is exactly eight bars of four beats, so wrapped notes land on the beat. At 128
    // bpm a beat is 0.46875 s, giving 15 s or 661500 samples; at 100 bpm it is 19.2 s.
    size_t len = size_t(std::lround(bars * 4 * beat * kRate));
    std::vector<float> chords(len, 0.f), lead(len, 0.f), bass(len, 0.f), drums(len, 0.f);
    // roots and qualities of the progression (minor = true)
    const int menuRoots[8] = {60, 57, 53, 55, 60, 57, 53, 55};
    const bool menuMinor[8] = {false, true, false, false, false, true, false, false};
    const int gameRoots[8] = {57, 53, 60, 55, 57, 53, 60, 52};
    const bool gameMinor[8] = {true, false, false, false, true, false, false, false};
    Rng rng(game ? 99 : 42);
    for (int b = 0; b < bars; ++b) {
        int root = game ? gameRoots[b] : menuRoots[b];
        bool minor = game ? gameMinor[b] : menuMinor[b];
        int third = minor ? 3 : 4;
        double t0 = b * 4 * beat;
        // Root, third and fifth. The first game bar is minor on 57, so it plays 57, 60 and 64.
        for (int n : {0, third, 7})
            addTone(chords, t0, 4 * beat, noteHz(root + n), noteHz(root + n), 0.18, 0.05, 1.6, kSoft, true);
        for (int q = 0; q < 4; ++q) addTone(bass, t0 + q * beat, beat * 0.9, noteHz(root - 24), noteHz(root - 24), 0.5, 0.01, 0.3, kSquareish, true);
        const int arp[8] = {0, 7, 12, third + 12, 7, 12, third + 12, 19};
        for (int e = 0; e < 8; ++e) {
            // The pattern starts one step later in every bar, so repeated chords do not sound
            // identical: bar 0 starts on the root, bar 1 on the note 7 above its root.
            int note = root + arp[(e + b) % 8];
            addTone(lead, t0 + e * beat / 2, beat * 0.6, noteHz(note), noteHz(note), 0.22, 0.005, game ? 0.12 : 0.22, kBell, true);
        }
        if (game) {
            for (int q = 0; q < 4; ++q) {
                // A tone dropping from 120 to 45 Hz makes the thump on each beat, and a short
                // bright noise burst falls halfway between beats. The two calls after this loop
                // put longer bursts on the second and fourth beats.
                addTone(drums, t0 + q * beat, 0.15, 120, 45, 0.9, 0.001, 0.06, kSoft, true);
                addNoise(drums, t0 + q * beat + beat / 2, 0.06, 0.25, 0.015, 9000, rng, true);
            }
            addNoise(drums, t0 + 1 * beat, 0.12, 0.4, 0.05, 3000, rng, true);
            addNoise(drums, t0 + 3 * beat, 0.12, 0.4, 0.05, 3000, rng, true);
        }
    }
    left.assign(len, 0.f);
    right.assign(len, 0.f);
    for (size_t i = 0; i < len; ++i) {
        // The lead is louder on the right and the drums slightly louder on the left, while chords
        // and bass stay centred.
        left[i] = chords[i] * 0.9f + lead[i] * 0.6f + bass[i] + drums[i];
        right[i] = chords[i] * 0.9f + lead[i] * 1.0f + bass[i] + drums[i] * 0.9f;
    }
    float m = 0;
    // One peak is taken over both channels. Scaling each by its own peak would shift the balance
    // set above.
    for (size_t i = 0; i < len; ++i) m = std::max({m, std::fabs(left[i]), std::fabs(right[i])});
    for (size_t i = 0; i < len; ++i) {
        left[i] *= 0.8f / m;
        right[i] *= 0.8f / m;
    }
}

bool writeOgg(const std::string& path, const std::vector<float>& samples, int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.3f) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    std::vector<uint8_t> out;
    ogg_page og;
    ogg_packet op;
    // A page points into memory the stream state reuses, so its bytes are copied out before the
    // next ogg call.
    auto page = [&]() {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet h0, h1, h2;
    // A Vorbis stream must open with these three header packets in this order. The flush after
    // them ends the page, so that audio begins on a fresh one.
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    while (ogg_stream_flush(&os, &og)) page();
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Becomes 0 once all samples are handed over, and that pass signals the end to the
        // encoder. With 5000 samples the passes take 4096, 904 and 0; an empty input goes straight
        // to 0.
        size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            std::memcpy(buf[0], samples.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // One chunk may complete no block or several, so blocks, packets and pages are each
        // drained until none is left.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    page();
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // If the end was signalled but no page marked as last came out, the remaining data is
        // flushed and the loop is made to stop here.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &og)) page();
            eos = true;
        }
    }
    // The block and the analysis state refer to vi, so it is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return writeBytes(path, out);
}

// Both channels must have the same length: the loop is bounded by left and reads right at the same
// positions.
bool writeMp3(const std::string& path, const std::vector<float>& left, const std::vector<float>& right) {
    lame_t l = lame_init();
    if (!l) return false;
    lame_set_in_samplerate(l, kRate);
    lame_set_out_samplerate(l, kRate);
    lame_set_num_channels(l, 2);
    lame_set_brate(l, 128);
    lame_set_quality(l, 5);
    // The info frame carries the encoder delay and padding, which players trim for a clean loop.
    lame_set_bWriteVbrTag(l, 1);
    // With no ID3 tag written automatically, the info frame's place is at the first byte of the
    // output, where it is copied in at the end.
    lame_set_write_id3tag_automatic(l, 0);
    if (lame_init_params(l) < 0) {
        lame_close(l);
        return false;
    }
    std::vector<uint8_t> out;
    // LAME's worst case for a chunk is 1.25 times its samples plus 7200 bytes, here 17440, so
    // 65536 leaves ample room. Recheck this if chunk grows.
    std::vector<unsigned char> buf(1 << 16);
    const size_t chunk = 8192;
    for (size_t pos = 0; pos < left.size(); pos += chunk) {
        int n = int(std::min(chunk, left.size() - pos));
        int k = lame_encode_buffer_ieee_float(l, left.data() + pos, right.data() + pos, n, buf.data(), int(buf.size()));
        if (k < 0) {
            lame_close(l);
            return false;
        }
        out.insert(out.end(), buf.begin(), buf.begin() + k);
    }
    int k = lame_encode_flush(l, buf.data(), int(buf.size()));
    if (k > 0) out.insert(out.end(), buf.begin(), buf.begin() + k);
    // the encoder left room for the info frame at the start
    size_t tag = lame_get_lametag_frame(l, buf.data(), buf.size());
    if (tag > 0 && tag <= out.size()) std::memcpy(out.data(), buf.data(), tag);
    lame_close(l);
    return writeBytes(path, out);
}

}  // namespace

// Built once on first use and alive until exit, so the reference stays valid. A name added here
// also needs a branch in effect, or it is written as the tick.
const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names = {"button", "shoot", "collision", "rolling", "comb0", "comb1",
                                                   "comb2", "comb3", "comb4", "bomb", "prop_back", "prop_stop",
                                                   "star", "win", "lose", "path_point"};
    return names;
}

bool writeEffect(const std::string& out, const std::string& name) {
    Mono m = effect(name);
    // The name also fixes the stream serial; masking the top bit keeps it non-negative as an int.
    int serial = int(nameHash(name) & 0x7fffffff);
    return writeOgg(out + "/sounds/" + name + ".ogg", m.s, serial);
}

bool writeMusic(const std::string& out, bool game) {
    std::vector<float> l, r;
    music(game, l, r);
    return writeMp3(out + (game ? "/sounds/bgm_game.mp3" : "/sounds/bgm_menu.mp3"), l, r);
}

}  // namespace assetgen
