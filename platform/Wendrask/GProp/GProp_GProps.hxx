// Global properties of a shape: its mass (for surface properties, the
// area, signed by the orientation of the faces and of their wires).
// Properties of several parts add up with Add.  NbOpenFaces counts the
// faces whose area is no measure of a part of their surface: a loop open
// in the parameter plane (a joint no straight chord closes, an edge without
// a parameter curve), or loops that go round a closed surface bounding no
// part of it.  Their areas are those of the loops closed by straight
// chords.  NbUnconvergedFaces counts the faces whose area stopped short of
// its tolerance: an adaptive rule out of halvings, or the cells of a
// rectangle cut as far as they may be, with the estimate of the error
// still above what is allowed, or an area beyond the doubles (loops whose
// span overflows).  Their areas are the estimates where the rules
// stopped.
#ifndef GProp_GProps_HeaderFile
#define GProp_GProps_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class GProp_GProps
{
public:
  DEFINE_STANDARD_ALLOC

  GProp_GProps() noexcept : myMass(0.0), myNbOpen(0), myNbShort(0) {}

  Standard_Real    Mass() const noexcept { return myMass; }
  Standard_Integer NbOpenFaces() const noexcept { return myNbOpen; }
  Standard_Integer NbUnconvergedFaces() const noexcept { return myNbShort; }
  void             Add(const GProp_GProps& theOther) noexcept
  {
    myMass += theOther.myMass;
    myNbOpen += theOther.myNbOpen;
    myNbShort += theOther.myNbShort;
  }

protected:
  Standard_Real    myMass;
  Standard_Integer myNbOpen;
  Standard_Integer myNbShort;
};

#endif
