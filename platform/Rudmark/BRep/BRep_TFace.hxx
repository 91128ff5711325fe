// A face of the boundary representation: a surface with its location (in
// the face's own frame), a tolerance and the natural-restriction flag (the
// face is bounded by the natural bounds of its surface).
#ifndef BRep_TFace_HeaderFile
#define BRep_TFace_HeaderFile

#include <Geom_Surface.hxx>
#include <TopoDS_TFace.hxx>

DEFINE_STANDARD_HANDLE(BRep_TFace, TopoDS_TFace)

class BRep_TFace : public TopoDS_TFace
{
public:
  DEFINE_STANDARD_ALLOC

  BRep_TFace() : myTolerance(0.0), myNaturalRestriction(Standard_False) {}

  const Handle(Geom_Surface)& Surface() const noexcept { return mySurface; }
  void                        Surface(const Handle(Geom_Surface)& theS) { mySurface = theS; }
  const TopLoc_Location&      Location() const noexcept { return myLocation; }
  void                        Location(const TopLoc_Location& theL) { myLocation = theL; }
  Standard_Real               Tolerance() const noexcept { return myTolerance; }
  void                        Tolerance(const Standard_Real theTol) noexcept { myTolerance = theTol; }
  Standard_Boolean            NaturalRestriction() const noexcept { return myNaturalRestriction; }
  void NaturalRestriction(const Standard_Boolean theOn) noexcept { myNaturalRestriction = theOn; }

  // The same surface, location and tolerance; no wires, and so not bounded
  // by the natural bounds until a maker says so.
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(BRep_TFace)

private:
  Handle(Geom_Surface) mySurface;
  TopLoc_Location      myLocation;
  Standard_Real        myTolerance;
  Standard_Boolean     myNaturalRestriction;
};

#endif
