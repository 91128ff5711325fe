// Flash (type 125): a shape placed at a reference point of the definition
// plane.  Forms: 0 an area defined by a reference entity, 1 circle, 2
// rectangle, 3 donut, 4 canoe, sized by up to two parameters and turned
// (rectangle and canoe) by a rotation about the reference point.
#ifndef IGESGeom_Flash_HeaderFile
#define IGESGeom_Flash_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

class IGESGeom_ToolFlash;

DEFINE_STANDARD_HANDLE(IGESGeom_Flash, IGESData_IGESEntity)

class IGESGeom_Flash : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_Flash();

  // Stores the values as given; sets type 125 and keeps the form.
  Standard_EXPORT void Init(const gp_XY&                       thePoint,
                            const Standard_Real                theDim1,
                            const Standard_Real                theDim2,
                            const Standard_Real                theRotation,
                            const Handle(IGESData_IGESEntity)& theReference);

  // Sets form theForm, 0 to 4 (else Standard_OutOfRange).
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  gp_Pnt2d ReferencePoint() const { return gp_Pnt2d(myPoint); }
  // (X, Y, 0) moved by the entity's location when it has one.
  Standard_EXPORT gp_Pnt TransformedReferencePoint() const;

  Standard_Real                      Dimension1() const noexcept { return myDim1; }
  Standard_Real                      Dimension2() const noexcept { return myDim2; }
  Standard_Real                      Rotation() const noexcept { return myRotation; }
  Standard_Boolean                   HasReferenceEntity() const noexcept { return !myReference.IsNull(); }
  const Handle(IGESData_IGESEntity)& ReferenceEntity() const noexcept { return myReference; }

  DEFINE_STANDARD_RTTI(IGESGeom_Flash)

private:
  friend class IGESGeom_ToolFlash;

  gp_XY                       myPoint;
  Standard_Real               myDim1;
  Standard_Real               myDim2;
  Standard_Real               myRotation;
  Handle(IGESData_IGESEntity) myReference;
};

#endif
