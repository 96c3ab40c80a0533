#pragma once
// Sound effects and the two music tracks of the marble game. Effects obey the
// sound switch, music starts obey the music switch; a paused track is resumed
// rather than restarted, and a playing track is never replaced.

class AudioManager {
public:
    static const int MUSIC_TYPE_MENU = 1001;
    static const int MUSIC_TYPE_GAME = 1003;

    static void init();

    static void playButton();
    static void playShoot();
    static void playCollision();
    static void playRolling();
    static void playComb0();
    static void playComb1();
    static void playComb2();
    static void playComb3();
    static void playComb4();
    static void playBomb();
    static void playPropBack();
    static void playPropStop();
    static void playStar();
    static void playWin();
    static void playLose();
    static void stopSounds();

    static void playMenuMusic();
    static void playGameMusic();
    static void pauseMusic();
    static void stopMusic();
    static void setMusicType(int type);
    static int getMusicType();
    static bool isMusicPaused();

    static void end();
};
