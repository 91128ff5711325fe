#include <IGESGeom_RuledSurface.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_RuledSurface, IGESData_IGESEntity)

IGESGeom_RuledSurface::IGESGeom_RuledSurface() : myDirFlag(0), myDevFlag(0) {}

void IGESGeom_RuledSurface::Init(const Handle(IGESData_IGESEntity)& theCurve1,
                                 const Handle(IGESData_IGESEntity)& theCurve2,
                                 const Standard_Integer             theDirFlag,
                                 const Standard_Integer             theDevFlag)
{
  myCurve1  = theCurve1;
  myCurve2  = theCurve2;
  myDirFlag = theDirFlag;
  myDevFlag = theDevFlag;
  InitTypeAndForm(118, FormNumber());
}

void IGESGeom_RuledSurface::SetRuledByParameter(const Standard_Boolean theFlag)
{
  InitTypeAndForm(118, theFlag ? 1 : 0);
}
