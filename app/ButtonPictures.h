#pragma once
// The pictures of the main window's two picture buttons, drawn in code.

class QIcon;

QIcon AddEquationPicture();  // a green plus sign
QIcon ChangeColorsPicture(); // four colour swatches
