/*
 * Forwards each Dump, Write and Read overload to the static print or read function of the matching
 * geometry set; the last argument of the print call picks the labelled form (False) or the compact
 * record (True). One process-wide handler is kept here, and the 2D curve set fetches it for
 * classes and codes it has no record for. The C entry point at the end tries surface, 3D curve and
 * 2D curve in turn on an untyped handle.
 */
#include <GeomTools.hxx>

#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_RecordReader.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Standard_Failure.hxx>

#include <iostream>
#include <string>

namespace
{
// Returns a reference so that SetUndefinedTypeHandler can replace the stored handle. The local
// static is built on first use, so a call made during another unit's static initialization still
// finds a handler.
Handle(GeomTools_UndefinedTypeHandler)& theHandler()
{
  static Handle(GeomTools_UndefinedTypeHandler) THE_HANDLER = new GeomTools_UndefinedTypeHandler();
  return THE_HANDLER;
}
} // namespace

void GeomTools::Dump(const Handle(Geom_Surface)& S, Standard_OStream& OS)
{
  GeomTools_SurfaceSet::PrintSurface(S, OS, Standard_False);
}

void GeomTools::Dump(const Handle(Geom_Curve)& C, Standard_OStream& OS)
{
  GeomTools_CurveSet::PrintCurve(C, OS, Standard_False);
}

void GeomTools::Dump(const Handle(Geom2d_Curve)& C, Standard_OStream& OS)
{
  GeomTools_Curve2dSet::PrintCurve2d(C, OS, Standard_False);
}

void GeomTools::Write(const Handle(Geom_Surface)& S, Standard_OStream& OS)
{
  GeomTools_SurfaceSet::PrintSurface(S, OS, Standard_True);
}

void GeomTools::Write(const Handle(Geom_Curve)& C, Standard_OStream& OS)
{
  GeomTools_CurveSet::PrintCurve(C, OS, Standard_True);
}

void GeomTools::Write(const Handle(Geom2d_Curve)& C, Standard_OStream& OS)
{
  GeomTools_Curve2dSet::PrintCurve2d(C, OS, Standard_True);
}

void GeomTools::Read(Handle(Geom_Surface)& S, Standard_IStream& IS) { GeomTools_SurfaceSet::ReadSurface(IS, S); }

void GeomTools::Read(Handle(Geom_Curve)& C, Standard_IStream& IS) { GeomTools_CurveSet::ReadCurve(IS, C); }

void GeomTools::Read(Handle(Geom2d_Curve)& C, Standard_IStream& IS) { GeomTools_Curve2dSet::ReadCurve2d(IS, C); }

void GeomTools::GetReal(Standard_IStream& IS, Standard_Real& V)
{
  GeomTools_RecordReader R(IS);
  R.Real(V);
}

void GeomTools::SetUndefinedTypeHandler(const Handle(GeomTools_UndefinedTypeHandler)& H)
{
  // Keeps the stored handle non-null; GeomTools_Curve2dSet dereferences it without a check.
  if (!H.IsNull())
    theHandler() = H;
}

Handle(GeomTools_UndefinedTypeHandler) GeomTools::GetUndefinedTypeHandler() { return theHandler(); }

namespace
{
template <class Geometry>
Standard_Boolean dumpToCout(const Handle(Standard_Transient)& T)
{
  const Standard_Handle<Geometry> G = Standard_Handle<Geometry>::DownCast(T);
  // DownCast gives null for a null T as well as for another class, so False means nothing was
  // printed and the next family can be tried.
  if (G.IsNull())
    return Standard_False;
  std::cout << "\n\n";
  GeomTools::Dump(G, std::cout);
  std::cout << std::endl;
  return Standard_True;
}
} // namespace

// For use from a debugger, declared in no header: dumps the geometry held
// by the transient handle at theHandle to the standard output and says what
// it found.  The text of a caught failure is kept until the next call.
extern "C" Standard_EXPORT const char* GeomTools_DumpHandle(void* theHandle)
{
  if (theHandle == nullptr)
    return "Error: argument is null";
  static std::string theFailure;
  try
  {
    // The argument is the address of a handle variable, not of the geometry itself; the cast
    // cannot check this.
    const Handle(Standard_Transient)& T = *static_cast<Handle(Standard_Transient)*>(theHandle);
    if (dumpToCout<Geom_Surface>(T))
      return "Found Geom_Surface, see dump in cout";
    if (dumpToCout<Geom_Curve>(T))
      return "Found Geom_Curve, see dump in cout";
    if (dumpToCout<Geom2d_Curve>(T))
      return "Found Geom2d_Curve, see dump in cout";
    return "Error: Not a geometric object";
  }
  catch (const Standard_Failure& anExc)
  {
    // Assigning a null char pointer to a std::string is undefined, hence the empty text.
    theFailure = anExc.GetMessageString() != nullptr ? anExc.GetMessageString() : "";
    return theFailure.c_str();
  }
}
