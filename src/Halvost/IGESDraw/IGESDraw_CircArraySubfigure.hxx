// Circular array subfigure instance (type 414, form 0): a base entity
// repeated at equal angular steps on an imaginary circle of the entity's
// own coordinates.  The do/don't list (indexed from 1, absent when none)
// picks out positions: with the flag 0 ("do") the listed positions are
// shown, with any other flag ("don't") they are left out.
#ifndef IGESDraw_CircArraySubfigure_HeaderFile
#define IGESDraw_CircArraySubfigure_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_CircArraySubfigure, IGESData_IGESEntity)

class IGESDraw_CircArraySubfigure : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_CircArraySubfigure();

  // Stores the values (the flag as given, a null list allowed); sets type
  // 414, form 0.  Standard_DimensionMismatch for a list not indexed from
  // 1, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)&      theBase,
                            const Standard_Integer                  theNbLocations,
                            const gp_XYZ&                           theCenter,
                            const Standard_Real                     theRadius,
                            const Standard_Real                     theStartAngle,
                            const Standard_Real                     theDeltaAngle,
                            const Standard_Integer                  theFlag,
                            const Handle(TColStd_HArray1OfInteger)& thePositions);

  Handle(IGESData_IGESEntity) BaseEntity() const { return myBase; }
  Standard_Integer            NbLocations() const noexcept { return myNbLocations; }
  gp_Pnt                      CenterPoint() const { return gp_Pnt(myCenter); }
  // The centre moved by the entity's location.
  Standard_EXPORT gp_Pnt      TransformedCenterPoint() const;
  Standard_Real               CircleRadius() const noexcept { return myRadius; }
  Standard_Real               StartAngle() const noexcept { return myStartAngle; }
  Standard_Real               DeltaAngle() const noexcept { return myDeltaAngle; }

  // 0 without a list.
  Standard_EXPORT Standard_Integer ListCount() const;
  // True without a list.
  Standard_EXPORT Standard_Boolean DisplayFlag() const;
  // True for "don't": a stored flag other than 0.
  Standard_EXPORT Standard_Boolean DoDontFlag() const;
  // Whether position theIndex is listed as the flag says: without a list,
  // whether the flag is not 0; a listed position, whether the flag is not
  // 0; an unlisted one, whether it is 0.
  Standard_EXPORT Standard_Boolean PositionNum(const Standard_Integer theIndex) const;
  // Value theIndex of the list, 1 to ListCount() (else Standard_OutOfRange).
  Standard_EXPORT Standard_Integer ListPosition(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_CircArraySubfigure)

private:
  friend class IGESDraw_ToolCircArraySubfigure;

  Handle(IGESData_IGESEntity)      myBase;
  Standard_Integer                 myNbLocations;
  gp_XYZ                           myCenter;
  Standard_Real                    myRadius;
  Standard_Real                    myStartAngle;
  Standard_Real                    myDeltaAngle;
  Standard_Integer                 myFlag;
  Handle(TColStd_HArray1OfInteger) myPositions;
};

#endif
