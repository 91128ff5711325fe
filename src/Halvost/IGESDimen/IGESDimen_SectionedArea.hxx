// Sectioned area (type 230): a cross-hatched region bounded by an exterior
// curve, with optional island curves; hatches standard (form 0) or
// inverted (form 1).
#ifndef IGESDimen_SectionedArea_HeaderFile
#define IGESDimen_SectionedArea_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_SectionedArea, IGESData_IGESEntity)

class IGESDimen_SectionedArea : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_SectionedArea();

  // Stores the values (handles shared; null islands for none) and sets type
  // 230, keeping the form.  Raises Standard_DimensionMismatch for an island
  // list not numbered from 1.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)&          theCurve,
                            const Standard_Integer                      thePattern,
                            const gp_XYZ&                               thePassingPoint,
                            const Standard_Real                         theDistance,
                            const Standard_Real                         theAngle,
                            const Handle(IGESData_HArray1OfIGESEntity)& theIslands);

  // Form 1 when theMode, else 0.
  Standard_EXPORT void SetInverted(const Standard_Boolean theMode);
  Standard_Boolean     IsInverted() const noexcept { return FormNumber() != 0; }

  const Handle(IGESData_IGESEntity)& ExteriorCurve() const noexcept { return myExteriorCurve; }
  Standard_Integer                   Pattern() const noexcept { return myPattern; }
  gp_Pnt                             PassingPoint() const { return gp_Pnt(myPassingPoint); }
  Standard_EXPORT gp_Pnt             TransformedPassingPoint() const;
  Standard_Real                      ZDepth() const noexcept { return myPassingPoint.Z(); }
  Standard_Real                      Distance() const noexcept { return myDistance; }
  Standard_Real                      Angle() const noexcept { return myAngle; }

  // 0 without islands.
  Standard_EXPORT Standard_Integer NbIslands() const;
  // Island theIndex, 1 to NbIslands() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) IslandCurve(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_SectionedArea)

private:
  // The copy carries the form as it is (any value reading accepted).
  friend class IGESDimen_ToolSectionedArea;

  Handle(IGESData_IGESEntity)          myExteriorCurve;
  Standard_Integer                     myPattern = 0;
  gp_XYZ                               myPassingPoint;
  Standard_Real                        myDistance = 0.0;
  Standard_Real                        myAngle    = 0.0;
  Handle(IGESData_HArray1OfIGESEntity) myIslands;
};

#endif
