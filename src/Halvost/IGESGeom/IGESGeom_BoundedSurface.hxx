// Bounded surface (type 143, form 0): a surface with the list of its
// boundary entities, indexed from 1.  Representation type 0: the boundaries
// reference model-space curves only; 1: also their parameter-space curves.
// A bounded surface read without a usable boundary count holds no list
// (NbBoundaries 0).
#ifndef IGESGeom_BoundedSurface_HeaderFile
#define IGESGeom_BoundedSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_HArray1OfBoundary.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_BoundedSurface, IGESData_IGESEntity)

class IGESGeom_BoundedSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_BoundedSurface();

  // Raises Standard_DimensionMismatch "IGESGeom_BoundedSurface : Init" when
  // the list does not start at 1 (nothing stored); the list may be null.
  // Sets type 143, form 0.
  Standard_EXPORT void Init(const Standard_Integer                    theType,
                            const Handle(IGESData_IGESEntity)&        theSurface,
                            const Handle(IGESGeom_HArray1OfBoundary)& theBoundaries);

  Standard_Integer                   RepresentationType() const noexcept { return myType; }
  const Handle(IGESData_IGESEntity)& Surface() const noexcept { return mySurface; }
  Standard_Integer NbBoundaries() const noexcept { return myBoundaries.IsNull() ? 0 : myBoundaries->Length(); }
  // Standard_OutOfRange outside 1..NbBoundaries().
  Standard_EXPORT Handle(IGESGeom_Boundary) Boundary(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESGeom_BoundedSurface)

private:
  Standard_Integer                   myType;
  Handle(IGESData_IGESEntity)        mySurface;
  Handle(IGESGeom_HArray1OfBoundary) myBoundaries;
};

#endif
