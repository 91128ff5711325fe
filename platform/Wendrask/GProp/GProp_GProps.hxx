// Global properties of a shape: its mass (for surface properties, the
// area, signed by the orientation of the faces and of their wires).
// Properties of several parts add up with Add.
#ifndef GProp_GProps_HeaderFile
#define GProp_GProps_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class GProp_GProps
{
public:
  DEFINE_STANDARD_ALLOC

  GProp_GProps() noexcept : myMass(0.0) {}

  Standard_Real Mass() const noexcept { return myMass; }
  void          Add(const GProp_GProps& theOther) noexcept { myMass += theOther.myMass; }

protected:
  Standard_Real myMass;
};

#endif
