/* Vocanto, a Dutch speech engine: the calls of VOCANTO.DLL.
 *
 * A Windows library for 32-bit (x86) programs and, built from the same sources, for 64-bit
 * (x86-64) ones (bin\x64\VOCANTO.DLL); every call has an undecorated name on both. On x86 every
 * call is stdcall: arguments pushed last to first and removed by the library. On x86-64 there is
 * one calling convention, Windows' own, and the __stdcall below names it there too (compilers
 * accept it and ignore it). Handles and numbers are 32-bit on both; pointers have the program's
 * size. Texts are Windows-1252 and zero-terminated. Audio is 16-bit signed samples at 22050 Hz,
 * mono (stereo only on the sound device, where the balance applies).
 *
 * Numbers:
 *   VocantoBool  true is any value whose lowest 8 bits are not all zero; the library returns 1/0.
 *   VocantoHandle a voice or a channel, 0 for failure. Handles come from one counter and are
 *                never given twice while the library stays loaded (not even after
 *                vocantoClose), so a handle of a deleted voice or channel, or a voice handle
 *                given as a channel, fails cleanly.
 *   tempo    percent of the voice's own rate, 50 to 200 (200: twice as fast); default 100.
 *   volume   percent, 0 to 100; default 100.
 *   balance  percent, -100 (left only) to 100 (right only); default 0. Only the sound device
 *            (vocantoSpeak) is stereo, so only it hears the balance.
 *   tuning weights  per mille, 0 to 4000 (1000: as the voice is).
 *
 * Texts handed out (voice names, paths, transcriptions): a call given a buffer and a capacity
 * writes at most `capacity` characters and, when fewer than `capacity` were written, a
 * terminating zero after them; it never writes at buffer[capacity] or beyond. It returns the
 * number of characters written (the zero not counted), 0 when it wrote nothing (a null buffer,
 * capacity 0, nothing to write, an error). A result equal to the capacity may be a cut text: ask
 * again with more room. (Orvane gives capacity 100 with one byte more: that byte is never
 * touched.)
 *
 * Threads: any thread may make any call. Each channel has a lock of its own: calls on one
 * channel are made one at a time, and a call on one channel never waits for another channel's
 * audio, so channels driven from several threads are spoken in parallel, each on its calling
 * thread, and give the same audio as the same channels driven one after another. What the
 * channels share (the voices, the handles, the preferences, the user lexicon) is guarded by
 * short locks of its own; a change to the preferences or the lexicon reaches a channel at its
 * next text. vocantoInitialize, vocantoInitializeFrom and vocantoClose wait for the calls in
 * progress on other threads; calls made after vocantoClose fail as documented (a block handed
 * out before it is no longer valid). vocantoSpeak and vocantoSpeakToFile work on threads of the
 * library's own, each with its own copy of the text and the settings. Never call the library
 * from DllMain, and call vocantoClose before FreeLibrary while a speech or a file may still be
 * in the making (its thread runs in this library).
 *
 * Before vocantoInitialize succeeds and after vocantoClose, every call fails as documented for
 * it (0, false, -1, nothing written) except vocantoGetMajorVersion, vocantoGetMinorVersion,
 * vocantoAboutWindow and vocantoGetUserDataPath.
 *
 * Per-user data: the preferences (preferred voice, tempo, volume, balance, the three reading
 * modes) and the user lexicon are kept in Preferences.txt and Lexicon.txt in one folder,
 * %APPDATA%\Vocanto unless vocantoInitializeFrom names another. Every change is written at
 * once, to a new file that then replaces the old one, so an interrupted write leaves the old
 * file as it was. Each file ends in a checksum: a damaged file (cut short, changed by hand) makes
 * initialisation fail; it is never read as less data and never overwritten. Move it away to
 * start over. A leftover new file of an interrupted write (*.new) is ignored and replaced.
 * Nothing else is stored anywhere.
 */
#pragma once

#include <stdint.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t VocantoBool;
typedef uint32_t VocantoHandle;

/* ---- The library ---- */

/* The version: 1.0. Always work. */
int32_t __stdcall vocantoGetMajorVersion(void);
int32_t __stdcall vocantoGetMinorVersion(void);

/* A message box, owned by owner (may be null), with the engine's version and its voices; it
 * returns when the user closed it: true, false when no box could be shown. Works at any time;
 * the box is shown on the calling thread, without holding the library's lock. */
VocantoBool __stdcall vocantoAboutWindow(HWND owner);

/* Readies the engine with the per-user data in %APPDATA%\Vocanto (created when missing). True
 * when ready. False when the folder cannot be made or a data file in it is damaged (the engine
 * then stays closed and the file untouched). Called again while ready: true, nothing changes. */
VocantoBool __stdcall vocantoInitialize(void);
/* The same with the per-user data in folder (created when missing; its parent must exist). A
 * null or empty folder: as vocantoInitialize. While ready: true for the folder in use, false for
 * another (vocantoClose first). */
VocantoBool __stdcall vocantoInitializeFrom(const char *folder);
/* Frees everything: stops a speech and a file in the making (the file is not written), waits
 * for the library's threads, deletes every voice and channel. Nothing when not ready. */
void __stdcall vocantoClose(void);

/* ---- Voices ---- */

/* The number of voices the engine has (4); 0 when not ready. */
uint32_t __stdcall vocantoGetVoiceCount(void);
/* The name of voice 1 to vocantoGetVoiceCount() into buffer (see "Texts handed out"); 0 for a
 * voice number of no voice (0, past the count) or when not ready. */
int32_t __stdcall vocantoGetVoiceName(uint32_t voice, char *buffer, uint32_t capacity);
/* A voice by its name (exact, as vocantoGetVoiceName gives it), or the preferred voice for ""
 * (see vocantoSetPreferredVoiceName): its handle, 0 for a null or unknown name, when 4 voices
 * are alive already, or when not ready. Several live voices may have one name. */
VocantoHandle __stdcall vocantoCreateVoice(const char *voiceName);
/* Deletes the voice: its handle fails from now on. Channels made on it live on, speaking with
 * it, until they are deleted. An unknown handle: nothing. */
void __stdcall vocantoDeleteVoice(VocantoHandle voice);

/* ---- Channels: one voice speaking one text, block by block ---- */

/* A channel on the live voice, with the preferred tempo, volume and balance and the tuning
 * weights set for new channels (vocantoSetTuningWeights on channel 0): its handle, 0 for
 * a handle that is no live voice, when 4 channels are alive already, or when not ready. The two
 * reserved values are not used (give 0). */
VocantoHandle __stdcall vocantoCreateChannel(VocantoHandle voice, uint32_t reserved1,
                                             uint32_t reserved2);
/* Deletes the channel: its handle and its last block fail from now on. Unknown: nothing. */
void __stdcall vocantoDeleteChannel(VocantoHandle channel);

/* The channel speaks text from its start, with the channel's voice, tempo, volume and tuning
 * and the reading modes and user lexicon as they are now. The text is read where it lies, not
 * copied: it must stay alive and unchanged until the next vocantoSetInputText on the channel or
 * its deletion, and is not read after either. A null text is an empty one. Unknown channel:
 * nothing. */
void __stdcall vocantoSetInputText(VocantoHandle channel, const char *text);
/* The next block of the channel's audio (at most one phone long). True with a block: *ignored
 * its number (0 for the text's first), *blockSize its samples, *block the samples (valid until
 * the next call on this channel), and for the first block of a spoken word *textPosition and
 * *textLength that word's stretch in the text (0-based characters of the text as handed over;
 * CR LF counts two), on every other block *textLength 0. False when the text is done, no text
 * was set, or for an unknown channel; the five are then 0 (the block pointer null). Any of the
 * pointers may be null: that value is not written. */
VocantoBool __stdcall vocantoGetPhone(VocantoHandle channel, uint32_t *ignored, uint32_t *blockSize,
                                      const int16_t **block, uint32_t *textPosition,
                                      uint32_t *textLength);

/* The channel's voice, tempo, volume and balance. Each takes effect from the next
 * vocantoSetInputText (the text being spoken goes on as it was) and for vocantoSpeak and
 * vocantoSpeakToFile on the channel. False for an unknown channel, a handle that is no live
 * voice, or a value out of its range. */
VocantoBool __stdcall vocantoSetVoice(VocantoHandle channel, VocantoHandle voice);
VocantoBool __stdcall vocantoSetTempo(VocantoHandle channel, int32_t tempo);
VocantoBool __stdcall vocantoSetVolume(VocantoHandle channel, int32_t volume);
VocantoBool __stdcall vocantoSetBalance(VocantoHandle channel, int32_t balance);
/* The channel's tuning weights, per mille (0 to 4000, 1000 as the voice is): pitchRange the
 * width of the pitch movements, accentStrength the size of the accents on stressed syllables,
 * transitionSpeed the speed of the formant movements between sounds (higher: faster). Channel 0
 * sets the weights channels created from now on start with. As vocantoSetVoice for when they
 * apply and for failures. */
VocantoBool __stdcall vocantoSetTuningWeights(VocantoHandle channel, int32_t pitchRange,
                                              int32_t accentStrength, int32_t transitionSpeed);

/* ---- Speaking aloud and to a file ---- */

/* Speaks a copy of text through the default sound device (stereo, so the channel's balance
 * applies) with the channel's settings, on a thread of the library's own; the channel's own
 * blocks are not touched. A speech already playing is stopped first. False for an unknown
 * channel, a null text, when not ready, or when there is no sound device or it cannot be
 * opened (as on a test machine). */
VocantoBool __stdcall vocantoSpeak(VocantoHandle channel, const char *text);
/* Stops the speech and waits for its thread: true when one was playing. */
VocantoBool __stdcall vocantoStopSpeaking(void);
/* Pauses the playing speech, or resumes the paused one: 1 paused now, 0 playing again, -1 when
 * nothing is playing. */
int32_t __stdcall vocantoPauseResumeSpeaking(void);

/* Writes what the channel would say for a copy of text, with its settings, as a WAV file
 * (16-bit PCM, mono, 22050 Hz: the samples vocantoGetPhone gives for that text) at path, on a
 * thread of the library's own, replacing a file of that name. The audio goes into path + ".part"
 * first, which replaces path only once complete: path exists with the new contents exactly when
 * the write succeeded; an aborted or failed write leaves no file of its own behind. When
 * finishedEvent (an event handle, may be null) is given, the library sets it when the write has
 * ended, whatever the outcome (the library waits on a duplicate of its own, so the caller may
 * close it meanwhile). False for an unknown channel, a null text, a null or empty path, a
 * finishedEvent that is no handle, when not ready, or while another file is being written. */
VocantoBool __stdcall vocantoSpeakToFile(VocantoHandle channel, const char *text, const char *path,
                                         HANDLE finishedEvent);
/* Stops the file being written (it is not written) and waits for its thread: true when a write
 * was still going on. */
VocantoBool __stdcall vocantoAbortSpeakToFile(void);

/* ---- Engine-wide settings, kept per user ---- */

/* The preferred voice's name into buffer (see "Texts handed out"): the first voice's name
 * until one is set; 0 when not ready. */
int32_t __stdcall vocantoGetPreferredVoiceName(char *buffer, uint32_t capacity);
/* Sets the preferred voice: a name as vocantoGetVoiceName gives it, or "" for the first voice.
 * False for a null or unknown name, when not ready, or when the preferences cannot be written
 * (the old one then stays). vocantoCreateVoice("") creates it. */
VocantoBool __stdcall vocantoSetPreferredVoiceName(const char *voiceName);
/* The preferred tempo, volume and balance, which channels start with: -1 when not ready. Set:
 * false for a value out of range, when not ready, or when the preferences cannot be written. */
int32_t __stdcall vocantoGetPreferredTempo(void);
VocantoBool __stdcall vocantoSetPreferredTempo(int32_t tempo);
int32_t __stdcall vocantoGetPreferredVolume(void);
VocantoBool __stdcall vocantoSetPreferredVolume(int32_t volume);
int32_t __stdcall vocantoGetPreferredBalance(void);
VocantoBool __stdcall vocantoSetPreferredBalance(int32_t balance);

/* How texts are read, for texts set (vocantoSetInputText, vocantoSpeak, vocantoSpeakToFile)
 * from now on; kept per user like the preferences. Get: the mode, -1 when not ready. Set: false
 * for a value out of range, when not ready, or when the preferences cannot be written.
 *   reading mode      0 sentences, 1 word by word (a pause after each), 2 letter by letter
 *   spell-out mode    0 acronyms spelled (KLM), numbers as numbers; 1 also numbers digit by
 *                     digit; 2 nothing spelled, capitals read as words
 *   punctuation mode  0 none named (only pauses and intonation), 1 signs with a meaning
 *                     (@ # + = / ...), 2 every mark named */
int32_t __stdcall vocantoGetReadingMode(void);
VocantoBool __stdcall vocantoSetReadingMode(int32_t mode);
int32_t __stdcall vocantoGetSpellOutMode(void);
VocantoBool __stdcall vocantoSetSpellOutMode(int32_t mode);
int32_t __stdcall vocantoGetPunctuationMode(void);
VocantoBool __stdcall vocantoSetPunctuationMode(int32_t mode);

/* ---- User lexicon ---- */

/* Gives word (1 to 100 characters, none below 0x20; matched in any case) the transcription in
 * the engine's notation (SAMPA-like symbols, ' and , before stressed syllables, . between
 * syllables, e.g. "'ma:.k@n"). A null or empty transcription removes the word. It applies to
 * texts set from now on. False when the word is not acceptable, the transcription is not valid
 * notation, a word to remove is not there, when not ready, or when the lexicon cannot be
 * written (it then stays as it was). */
VocantoBool __stdcall vocantoAddWord(const char *word, const char *transcription);
/* The entry after previous in byte order of the words (null or "" : the first), its word and
 * transcription into the two buffers (each with room for its text and a terminating zero, or
 * nothing is written). Returns the word's length; 0 when no word follows; -1 for a buffer too
 * small, a null buffer, or when not ready. */
int32_t __stdcall vocantoUserLexiconNextWord(const char *previous, char *word,
                                             uint32_t wordCapacity, char *transcription,
                                             uint32_t transcriptionCapacity);
/* The transcription the engine speaks for word (a word as it would stand in a text), user
 * lexicon first, into buffer (see "Texts handed out"); 0 for a null or empty word or when not
 * ready. */
int32_t __stdcall vocantoLookupWord(const char *word, char *buffer, uint32_t capacity);
/* The folder of the per-user data without a trailing backslash, into buffer (see "Texts handed
 * out"): the one in use, or when not ready the one vocantoInitialize would use. */
int32_t __stdcall vocantoGetUserDataPath(char *buffer, uint32_t capacity);

#ifdef __cplusplus
}
#endif
