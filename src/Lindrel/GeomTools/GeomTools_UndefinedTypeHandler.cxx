/*
 * Fallback for geometry without a record layout: the print methods share one helper that writes a
 * warning or a null record, and the read methods consume nothing.
 */
#include <GeomTools_UndefinedTypeHandler.hxx>

#include <iostream>

IMPLEMENT_STANDARD_RTTI(GeomTools_UndefinedTypeHandler, MMgt_TShared)

namespace
{
// For CURVE in compact form the console shows ****** UNKNOWN CURVE TYPE ****** while OS receives
// only 0 and a newline.
void printUnknown(const char* theWhat, Standard_OStream& OS, const Standard_Boolean compact)
{
  if (compact)
  {
    // The warning must stay out of OS here, since a reader would take its words for record data.
    std::cout << "****** UNKNOWN " << theWhat << " TYPE ******" << std::endl;
    // The null record keeps the count of a section equal to its records.
    OS << "0\n";
  }
  else
    OS << "****** UNKNOWN " << theWhat << " TYPE ******\n";
}
} // namespace

GeomTools_UndefinedTypeHandler::GeomTools_UndefinedTypeHandler() {}

void GeomTools_UndefinedTypeHandler::PrintCurve(const Handle(Geom_Curve)&, Standard_OStream& OS,
                                                const Standard_Boolean compact) const
{
  printUnknown("CURVE", OS, compact);
}

// The type number is ignored, no word is taken from IS and the handle keeps its previous value, so
// only a handle cleared beforehand shows that nothing was read.
Standard_IStream& GeomTools_UndefinedTypeHandler::ReadCurve(const Standard_Integer, Standard_IStream& IS,
                                                            Handle(Geom_Curve)&) const
{
  return IS;
}

void GeomTools_UndefinedTypeHandler::PrintCurve2d(const Handle(Geom2d_Curve)&, Standard_OStream& OS,
                                                  const Standard_Boolean compact) const
{
  printUnknown("CURVE2d", OS, compact);
}

Standard_IStream& GeomTools_UndefinedTypeHandler::ReadCurve2d(const Standard_Integer, Standard_IStream& IS,
                                                              Handle(Geom2d_Curve)&) const
{
  return IS;
}

void GeomTools_UndefinedTypeHandler::PrintSurface(const Handle(Geom_Surface)&, Standard_OStream& OS,
                                                  const Standard_Boolean compact) const
{
  printUnknown("SURFACE", OS, compact);
}

Standard_IStream& GeomTools_UndefinedTypeHandler::ReadSurface(const Standard_Integer, Standard_IStream& IS,
                                                              Handle(Geom_Surface)&) const
{
  return IS;
}
