// Writing and reading one curve or surface as a record of the text format,
// reading one real of it, and the process-wide handler of the geometry
// classes that have no record layout.
//
// Dump writes the labelled form of one geometry; a null handle dumps as
// "Null".
//
// GetReal reads one whitespace-delimited word that must convert whole to a
// finite real; otherwise V is 0 and the stream's failbit is set.
#ifndef GeomTools_HeaderFile
#define GeomTools_HeaderFile

#include <GeomTools_UndefinedTypeHandler.hxx>
#include <Standard_IStream.hxx>
#include <Standard_OStream.hxx>

class GeomTools
{
public:
  DEFINE_STANDARD_ALLOC

  // The labelled, human-readable form; it is not read back.
  Standard_EXPORT static void Dump(const Handle(Geom_Surface)& S, Standard_OStream& OS);
  Standard_EXPORT static void Dump(const Handle(Geom_Curve)& C, Standard_OStream& OS);
  Standard_EXPORT static void Dump(const Handle(Geom2d_Curve)& C, Standard_OStream& OS);

  Standard_EXPORT static void Write(const Handle(Geom_Surface)& S, Standard_OStream& OS);
  Standard_EXPORT static void Write(const Handle(Geom_Curve)& C, Standard_OStream& OS);
  Standard_EXPORT static void Write(const Handle(Geom2d_Curve)& C, Standard_OStream& OS);

  Standard_EXPORT static void Read(Handle(Geom_Surface)& S, Standard_IStream& IS);
  Standard_EXPORT static void Read(Handle(Geom_Curve)& C, Standard_IStream& IS);
  Standard_EXPORT static void Read(Handle(Geom2d_Curve)& C, Standard_IStream& IS);

  Standard_EXPORT static void GetReal(Standard_IStream& IS, Standard_Real& V);

  // A null handle leaves the current handler in place.
  Standard_EXPORT static void SetUndefinedTypeHandler(const Handle(GeomTools_UndefinedTypeHandler)& H);
  Standard_EXPORT static Handle(GeomTools_UndefinedTypeHandler) GetUndefinedTypeHandler();
};

#endif
