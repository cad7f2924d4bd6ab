#pragma once
// The default printer through CUPS (the server of CUPS_SERVER, else the system's):
// whether there is one, whether it prints in colour, and sending a finished PDF to it.
//
//   TlvPrinterInfo printer;
//   if (DefaultPrinter(printer)) SendToPrinter(printer, "/tmp/page.pdf", "Glyphora 3D Puzzle", error);

#include <string>

namespace glyphora {

struct TlvPrinterInfo {
  std::string Name;
  bool Colour = true;  // a colour printer (else white premium squares and tiles)
  int Dpi = 300;
};

// False when no destination is known (no printer installed, no server).
bool DefaultPrinter(TlvPrinterInfo& printer);
// Queues the file as one job named title; false and the server's message on failure.
bool SendToPrinter(const TlvPrinterInfo& printer, const std::string& file, const std::string& title,
                   std::string& error);

}  // namespace glyphora
