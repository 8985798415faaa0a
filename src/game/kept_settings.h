// SPDX-License-Identifier: GPL-3.0-or-later
// What --remember keeps between runs: the menu's settings, the scale and the sound in the config
// folder, the game in progress in the state folder, every finished game in the data folder.
#pragma once

#include <string>

// Whether --assist or --noassist, --flip or --noflip was given (it wins over a kept choice).
extern int assist_switch;
extern int flip_switch;

// The file the settings are kept in, or empty: nothing is kept.
extern std::string einstellungen_datei;

// Works out the kept files from the XDG variables and reads the settings kept there: the
// colour, the difficulty and the type the menu shows, the scale unless scale_gegeben and the
// sound unless sound_gegeben and the pad's buttons unless pad_buttons_given (the command
// line wins; it is kept then). Returns whether the kept type is random, whose
// back ranks the caller shuffles once the screen is there.
bool merken_einrichten(bool scale_gegeben, bool sound_gegeben);

// The settings as the file holds them: a version line, then "NAME VALUE" lines.
std::string einstellungen_text();

// Reads such a text into the settings; an empty string on success, "newer" for a newer
// version, else what is wrong, nothing changed. *zufall gets the type.
std::string einstellungen_lesen(const std::string& text, bool scale_gegeben, bool sound_gegeben,
                                bool* zufall);

// "type" was pressed: the type kept is the menu's from now on, also after --load, whose
// game's start stood in for it until then.
void typ_gewaehlt();

// Keeps the settings as they are now; a file that cannot be written gives one line, once,
// and the game goes on without keeping them.
void einstellungen_merken();
