#include <GeomTools.hxx>

#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_RecordReader.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Standard_NotImplemented.hxx>

namespace
{
Handle(GeomTools_UndefinedTypeHandler)& theHandler()
{
  static Handle(GeomTools_UndefinedTypeHandler) THE_HANDLER = new GeomTools_UndefinedTypeHandler();
  return THE_HANDLER;
}
} // namespace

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
  if (!H.IsNull())
    theHandler() = H;
}

Handle(GeomTools_UndefinedTypeHandler) GeomTools::GetUndefinedTypeHandler() { return theHandler(); }

void GeomTools::RaiseNoDump() { throw Standard_NotImplemented("GeomTools: the dump form is not available"); }
