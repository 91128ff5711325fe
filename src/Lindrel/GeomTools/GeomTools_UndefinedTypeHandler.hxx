// Prints and reads the curves and surfaces that the text format has no
// record layout for.  The default handler reads nothing; in the compact
// form it warns on the standard output and writes the one-word null record
// "0" so that a section always holds as many records as its count; in the
// dump form it writes the warning into the stream.  A client storing
// geometry classes of its own installs a derived handler with
// GeomTools::SetUndefinedTypeHandler; a handler that reads a record must
// consume exactly the words of that record.
#ifndef GeomTools_UndefinedTypeHandler_HeaderFile
#define GeomTools_UndefinedTypeHandler_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_IStream.hxx>
#include <Standard_OStream.hxx>

DEFINE_STANDARD_HANDLE(GeomTools_UndefinedTypeHandler, MMgt_TShared)

class GeomTools_UndefinedTypeHandler : public MMgt_TShared
{
public:
  Standard_EXPORT GeomTools_UndefinedTypeHandler();

  Standard_EXPORT virtual void PrintCurve(const Handle(Geom_Curve)& C, Standard_OStream& OS,
                                          const Standard_Boolean compact = Standard_False) const;
  Standard_EXPORT virtual Standard_IStream& ReadCurve(const Standard_Integer ctype, Standard_IStream& IS,
                                                      Handle(Geom_Curve)& C) const;
  Standard_EXPORT virtual void PrintCurve2d(const Handle(Geom2d_Curve)& C, Standard_OStream& OS,
                                            const Standard_Boolean compact = Standard_False) const;
  Standard_EXPORT virtual Standard_IStream& ReadCurve2d(const Standard_Integer ctype, Standard_IStream& IS,
                                                        Handle(Geom2d_Curve)& C) const;
  Standard_EXPORT virtual void PrintSurface(const Handle(Geom_Surface)& S, Standard_OStream& OS,
                                            const Standard_Boolean compact = Standard_False) const;
  Standard_EXPORT virtual Standard_IStream& ReadSurface(const Standard_Integer ctype, Standard_IStream& IS,
                                                        Handle(Geom_Surface)& S) const;

  DEFINE_STANDARD_RTTI(GeomTools_UndefinedTypeHandler)
};

#endif
