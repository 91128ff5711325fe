// Ruled surface (type 118): the straight rulings between two curves, by arc
// length (form 0) or by parameter (form 1).  Direction flag 0 joins first
// end to first end and last to last, any other value first to last and
// last to first; the developable flag is 1 for a developable surface.
#ifndef IGESGeom_RuledSurface_HeaderFile
#define IGESGeom_RuledSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_RuledSurface, IGESData_IGESEntity)

class IGESGeom_RuledSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_RuledSurface();

  // Stores the values as given; sets type 118 and keeps the form.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)& theCurve1,
                            const Handle(IGESData_IGESEntity)& theCurve2,
                            const Standard_Integer             theDirFlag,
                            const Standard_Integer             theDevFlag);

  // Form 1 when theFlag, else 0.
  Standard_EXPORT void SetRuledByParameter(const Standard_Boolean theFlag);

  Standard_Boolean                   IsRuledByParameter() const noexcept { return FormNumber() != 0; }
  const Handle(IGESData_IGESEntity)& FirstCurve() const noexcept { return myCurve1; }
  const Handle(IGESData_IGESEntity)& SecondCurve() const noexcept { return myCurve2; }
  Standard_Integer                   DirectionFlag() const noexcept { return myDirFlag; }
  Standard_Boolean                   IsDevelopable() const noexcept { return myDevFlag == 1; }

  DEFINE_STANDARD_RTTI(IGESGeom_RuledSurface)

private:
  // Its copy carries the source's form as it is.
  friend class IGESGeom_ToolRuledSurface;

  Handle(IGESData_IGESEntity) myCurve1;
  Handle(IGESData_IGESEntity) myCurve2;
  Standard_Integer            myDirFlag;
  Standard_Integer            myDevFlag;
};

#endif
