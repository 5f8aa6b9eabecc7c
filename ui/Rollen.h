// SPDX-License-Identifier: GPL-3.0-or-later
// The roles that a screen reader gets for the program's own kinds of control
// where the toolkit would give none or a wrong one: TPanel is a group of
// controls, TMeldung (one of TAnsage's messages) a notification, and TImage a
// picture, also while its file is not read yet.
#pragma once

void RichteRollenEin();
