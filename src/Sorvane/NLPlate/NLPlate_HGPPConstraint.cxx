/*
 * Implements the default answers that concrete constraints inherit and override one by one. Only
 * the parameter point and the requested order are state here; the other setters discard their
 * argument, and the matching getters return constants. The solver can therefore query any
 * constraint for any order without knowing its class, and a class overrides just what it holds.
 */
#include <NLPlate_HGPPConstraint.hxx>

IMPLEMENT_STANDARD_RTTI(NLPlate_HGPPConstraint, MMgt_TShared)

namespace
{
// The shared zero targets, built once (thread-safe local statics).
const gp_XYZ& zeroXYZ()
{
  static const gp_XYZ THE_ZERO(0.0, 0.0, 0.0);
  return THE_ZERO;
}
} // namespace

void NLPlate_HGPPConstraint::SetUVFreeSliding(const Standard_Boolean) {}

void NLPlate_HGPPConstraint::SetIncrementalLoadAllowed(const Standard_Boolean) {}

// Stores the order as given, without a range check; the limit is applied on reading, in the
// ActiveOrder overrides. Storing 3 in a constraint whose highest order is 1 reads back as 1.
void NLPlate_HGPPConstraint::SetActiveOrder(const Standard_Integer theOrder)
{
  activeOrder = theOrder;
}

void NLPlate_HGPPConstraint::SetUV(const gp_XY& theUV)
{
  uv = theUV;
}

void NLPlate_HGPPConstraint::SetOrientation(const Standard_Integer) {}

void NLPlate_HGPPConstraint::SetG0Criterion(const Standard_Real) {}
void NLPlate_HGPPConstraint::SetG1Criterion(const Standard_Real) {}
void NLPlate_HGPPConstraint::SetG2Criterion(const Standard_Real) {}
void NLPlate_HGPPConstraint::SetG3Criterion(const Standard_Real) {}

Standard_Boolean NLPlate_HGPPConstraint::UVFreeSliding() const
{
  return Standard_False;
}

Standard_Boolean NLPlate_HGPPConstraint::IncrementalLoadAllowed() const
{
  return Standard_False;
}

const gp_XY& NLPlate_HGPPConstraint::UV() const
{
  return uv;
}

Standard_Integer NLPlate_HGPPConstraint::Orientation()
{
  return 0;
}

const gp_XYZ& NLPlate_HGPPConstraint::G0Target() const
{
  return zeroXYZ();
}

const Plate_D1& NLPlate_HGPPConstraint::G1Target() const
{
  // The zero record is a local static, so the returned reference outlives the constraint that was
  // asked.
  static const Plate_D1 THE_ZERO(zeroXYZ(), zeroXYZ());
  return THE_ZERO;
}

const Plate_D2& NLPlate_HGPPConstraint::G2Target() const
{
  static const Plate_D2 THE_ZERO(zeroXYZ(), zeroXYZ(), zeroXYZ());
  return THE_ZERO;
}

const Plate_D3& NLPlate_HGPPConstraint::G3Target() const
{
  static const Plate_D3 THE_ZERO(zeroXYZ(), zeroXYZ(), zeroXYZ(), zeroXYZ());
  return THE_ZERO;
}

Standard_Real NLPlate_HGPPConstraint::G0Criterion() const { return 0.0; }
Standard_Real NLPlate_HGPPConstraint::G1Criterion() const { return 0.0; }
Standard_Real NLPlate_HGPPConstraint::G2Criterion() const { return 0.0; }
Standard_Real NLPlate_HGPPConstraint::G3Criterion() const { return 0.0; }
