// Particle definitions under effects/ and the small textures they use.
#include "Effects.h"

#include "Art.h"
#include "Common.h"

#include <cmath>
#include <map>
#include <sstream>

namespace assetgen {

namespace {

// White dot on a size by size picture, with alpha falling from 1 at the centre to 0 at the rim.
// Hardness is the fraction of the radius at which alpha is still 0.8, so it has to lie between 0
// and 1. For size 64 and 0.25 that point is 8 pixels out of 32; for size 32 and 0.5 it is 8 out of
// 16.
Picture softDot(int size, double hardness) {
    return draw(size, size, [&](cairo_t* cr) {
        double c = size / 2.0;
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, hardness, 1, 1, 1, 0.8);
        // The last stop must be fully transparent: cairo pads a gradient with it beyond the
        // circle, so any other alpha would fill the corners and show the square.
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context holds its own reference once the pattern is its source, so this only drops
        // the creator's reference. Leaving it out would leak the pattern.
        cairo_pattern_destroy(g);
    });
}

// A soft glow with a sharp star on top. The glow has to be painted first, since the star is
// blended over it at 0.9 alpha.
Picture sparkTexture() {
    return draw(32, 32, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        starPath(cr, 16, 16, 15, 2.5, 4);
        cairo_fill(cr);
    });
}

Picture ringTexture() {
    return draw(64, 64, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
        cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.2);
        cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
}

// Flat white like the other textures, so the colour of a particle comes from the start and finish
// values of its Emitter.
Picture starTexture() {
    return draw(48, 48, [](cairo_t* cr) {
        starPath(cr, 24, 25, 22, 10, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    });
}

// Settings for one effect. The defaults describe a short burst in all directions, and an effect
// overrides just what differs, so changing a default alters each effect that leaves that field
// alone. The Var fields are spreads either way around their base value: startSize 24 with
// startSizeVar 8 gives 16 to 32.
struct Emitter {
    double maxParticles = 60, duration = 0.2, lifespan = 0.6, lifespanVar = 0.2;
    double angle = 90, angleVar = 360, speed = 120, speedVar = 40;
    double posVarX = 4, posVarY = 4;
    double startSize = 24, startSizeVar = 8, finishSize = 4, finishSizeVar = 2;
    double rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
    RGB start{1, 1, 1}, finish{1, 1, 1};
    double startA = 1, finishA = 0, colourVar = 0.1;
    int blendSrc = 770, blendDst = 1;
    int type = 0;
    double gravX = 0, gravY = 0, radial = 0, radialVar = 0, tangential = 0, tangentialVar = 0;
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
    int positionType = 0;
    std::string texture = "spark.png";
};

// Serialises an emitter as an XML property list. Strings go in unescaped, so texture names must
// not contain characters such as & or <.
std::string plist(const Emitter& e) {
    std::ostringstream o;
    // Both helpers append to the stream at once, so the order of the calls below is the order of
    // the keys in the file.
    auto real = [&](const char* k, double v) { o << "  <key>" << k << "</key><real>" << fmt("%.4f", v) << "</real>\n"; };
    auto integer = [&](const char* k, int v) { o << "  <key>" << k << "</key><integer>" << v << "</integer>\n"; };
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    real("maxParticles", e.maxParticles);
    real("duration", e.duration);
    // Derived so that a steady emitter holds about maxParticles alive: the defaults give 60 / 0.6
    // = 100 per second. The lifespan must not be zero, or the division yields infinity.
    real("emissionRate", e.maxParticles / e.lifespan);
    real("angle", e.angle);
    real("angleVariance", e.angleVar);
    real("speed", e.speed);
    real("speedVariance", e.speedVar);
    real("particleLifespan", e.lifespan);
    real("particleLifespanVariance", e.lifespanVar);
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("sourcePositionVariancex", e.posVarX);
    real("sourcePositionVariancey", e.posVarY);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVar);
    real("finishParticleSize", e.finishSize);
    real("finishParticleSizeVariance", e.finishSizeVar);
    real("rotationStart", e.rotStart);
    real("rotationStartVariance", e.rotStartVar);
    real("rotationEnd", e.rotEnd);
    real("rotationEndVariance", e.rotEndVar);
    real("startColorRed", e.start.r);
    real("startColorGreen", e.start.g);
    real("startColorBlue", e.start.b);
    real("startColorAlpha", e.startA);
    // One spread serves red, green and blue, while alpha gets none, so particles differ in tint
    // but start equally opaque.
    real("startColorVarianceRed", e.colourVar);
    real("startColorVarianceGreen", e.colourVar);
    real("startColorVarianceBlue", e.colourVar);
    real("startColorVarianceAlpha", 0);
    real("finishColorRed", e.finish.r);
    real("finishColorGreen", e.finish.g);
    real("finishColorBlue", e.finish.b);
    real("finishColorAlpha", e.finishA);
    real("finishColorVarianceRed", 0);
    real("finishColorVarianceGreen", 0);
    real("finishColorVarianceBlue", 0);
    real("finishColorVarianceAlpha", 0);
    integer("blendFuncSource", e.blendSrc);
    integer("blendFuncDestination", e.blendDst);
    integer("emitterType", e.type);
    real("gravityx", e.gravX);
    real("gravityy", e.gravY);
    real("radialAcceleration", e.radial);
    real("radialAccelVariance", e.radialVar);
    real("tangentialAcceleration", e.tangential);
    real("tangentialAccelVariance", e.tangentialVar);
    o << "  <key>rotationIsDir</key><false/>\n";
    real("maxRadius", e.maxRadius);
    real("maxRadiusVariance", e.maxRadiusVar);
    real("minRadius", e.minRadius);
    real("minRadiusVariance", 0);
    real("rotatePerSecond", e.rotatePerSecond);
    real("rotatePerSecondVariance", e.rotatePerSecondVar);
    integer("positionType", e.positionType);
    o << "  <key>textureFileName</key><string>" << e.texture << "</string>\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace

// Writes the textures first, then one plist per effect, and returns false if any single write
// failed.
bool writeEffects(const std::string& out) {
    const std::string dir = out + "/effects/";
    bool ok = true;
    // The write stands before "&& ok" on purpose: with the operands swapped, the first failure
    // would short-circuit and skip the remaining files.
    ok = writePng(dir + "spark.png", sparkTexture()) && ok;
    ok = writePng(dir + "fire.png", softDot(64, 0.25)) && ok;
    ok = writePng(dir + "ring.png", ringTexture()) && ok;
    ok = writePng(dir + "star_particle.png", starTexture()) && ok;
    ok = writePng(dir + "glow.png", softDot(32, 0.5)) && ok;

    // Keyed by file name without extension. Assigning to a name already present replaces that
    // effect silently.
    std::map<std::string, Emitter> effects;
    // Clearing rings, one per ball colour plus a white one.
    for (int c = -1; c < 7; ++c) {
        Emitter e;
        e.maxParticles = 40;
        e.duration = 0.15;
        e.lifespan = 0.45;
        e.lifespanVar = 0.1;
        e.speed = 160;
        e.speedVar = 30;
        e.startSize = 26;
        e.finishSize = 6;
        e.texture = "ring.png";
        RGB col = c < 0 ? RGB{1, 1, 1} : ballColour(c);
        // Particles start as a lighter tint and settle into the ball's own colour as they fade.
        e.start = lighter(col, 0.3);
        e.finish = col;
        effects[c < 0 ? "exploding_ring_two" : fmt("exploding_ring_%c", kColourLetters[c])] = e;
    }
    // Shot trails follow the ball in flight.
    for (int c = -1; c < 7; ++c) {
        Emitter e;
        e.maxParticles = 50;
        // Trails carry -1 here, whereas the bursts have a positive length in seconds.
        e.duration = -1;
        e.lifespan = 0.35;
        e.lifespanVar = 0.1;
        e.speed = 20;
        e.speedVar = 10;
        e.startSize = 22;
        e.startSizeVar = 6;
        // The inherited finishSizeVar of 2 makes this end between 0 and 4; a smaller base would
        // allow negative sizes.
        e.finishSize = 2;
        e.positionType = 0;
        e.texture = c < 0 ? "spark.png" : "glow.png";
        RGB col = c < 0 ? RGB{1, 1, 0.8} : ballColour(c);
        e.start = lighter(col, 0.4);
        e.finish = col;
        effects[c < 0 ? "track_two" : fmt("track_%c", kColourLetters[c])] = e;
    }
    {
        // Denser than the ball trails: 80 / 0.4 = 200 particles per second against 50 / 0.35,
        // about 143.
        Emitter e;  // laser trail
        e.maxParticles = 80;
        e.duration = -1;
        e.lifespan = 0.4;
        e.speed = 40;
        e.startSize = 28;
        e.finishSize = 4;
        e.start = {1, 0.5, 0.8};
        e.finish = {1, 0.2, 0.5};
        e.texture = "glow.png";
        effects["laser_track"] = e;
    }
    {
        Emitter e;  // burst where the score words land
        e.maxParticles = 60;
        e.duration = 0.2;
        e.lifespan = 0.7;
        e.speed = 180;
        e.speedVar = 60;
        // Over the mean life of 0.7 seconds this shifts a particle by 0.5 * 150 * 0.49, about 37
        // units, towards negative y.
        e.gravY = -150;
        e.startSize = 18;
        e.finishSize = 2;
        e.start = {1, 0.9, 0.4};
        e.finish = {1, 0.4, 0.1};
        e.texture = "spark.png";
        effects["run_exit"] = e;
    }
    {
        Emitter e;  // sparks
        e.maxParticles = 50;
        e.duration = 0.3;
        e.lifespan = 0.6;
        e.speed = 140;
        e.speedVar = 50;
        e.startSize = 16;
        e.finishSize = 2;
        e.start = {1, 1, 0.8};
        e.finish = {1, 0.6, 0.2};
        e.texture = "spark.png";
        effects["spark"] = e;
    }
    {
        Emitter e;  // stars bursting on the result screen
        e.maxParticles = 40;
        e.duration = 0.25;
        e.lifespan = 0.9;
        e.lifespanVar = 0.3;
        e.speed = 220;
        e.speedVar = 80;
        // Strong enough to turn the stars round: one launched straight against it at 220 stops
        // after 220 / 260, about 0.85 seconds, just before its mean life of 0.9 ends.
        e.gravY = -260;
        e.startSize = 28;
        e.startSizeVar = 10;
        e.finishSize = 8;
        e.rotEnd = 360;
        // Stars begin unrotated and finish at 180 to 540 degrees, so they spin at different rates.
        e.rotEndVar = 180;
        e.start = {1, 0.95, 0.5};
        e.finish = {1, 0.7, 0.1};
        e.texture = "star_particle.png";
        effects["star_exploding"] = e;
    }
    // The map iterates in name order, not in the order the effects were added, and a failed write
    // does not stop the later ones.
    for (const auto& [name, e] : effects) ok = writeText(dir + name + ".plist", plist(e)) && ok;
    return ok;
}

}  // namespace assetgen
