// A constraint of the non-linear plate at one parameter point: conditions
// of order 0 to 3 on the deformed surface, read by NLPlate_NLPlate through
// the virtual operations below.  The solver changes only the parameter
// point, when it lets a constraint slide.
//
// This base answers the defaults: no sliding, no incremental load,
// orientation 0, no point condition, and the shared zero targets (one zero
// point and one zero record of each order, common to every constraint and
// never changed).  Setters of what a class does not hold are ignored; the
// criteria are accepted and ignored everywhere.
#ifndef NLPlate_HGPPConstraint_HeaderFile
#define NLPlate_HGPPConstraint_HeaderFile

#include <MMgt_TShared.hxx>
#include <Plate_D1.hxx>
#include <Plate_D2.hxx>
#include <Plate_D3.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(NLPlate_HGPPConstraint, MMgt_TShared)

class NLPlate_HGPPConstraint : public MMgt_TShared
{
public:
  Standard_EXPORT virtual void SetUVFreeSliding(const Standard_Boolean theFlag);
  Standard_EXPORT virtual void SetIncrementalLoadAllowed(const Standard_Boolean theFlag);
  Standard_EXPORT virtual void SetActiveOrder(const Standard_Integer theOrder);
  Standard_EXPORT virtual void SetUV(const gp_XY& theUV);
  Standard_EXPORT virtual void SetOrientation(const Standard_Integer theOrientation);
  Standard_EXPORT virtual void SetG0Criterion(const Standard_Real theValue);
  Standard_EXPORT virtual void SetG1Criterion(const Standard_Real theValue);
  Standard_EXPORT virtual void SetG2Criterion(const Standard_Real theValue);
  Standard_EXPORT virtual void SetG3Criterion(const Standard_Real theValue);

  Standard_EXPORT virtual Standard_Boolean UVFreeSliding() const;
  Standard_EXPORT virtual Standard_Boolean IncrementalLoadAllowed() const;
  // The stored order, clamped to the highest order of the class.
  Standard_EXPORT virtual Standard_Integer ActiveOrder() const = 0;
  Standard_EXPORT virtual const gp_XY&     UV() const;
  Standard_EXPORT virtual Standard_Integer Orientation();
  Standard_EXPORT virtual Standard_Boolean IsG0() const = 0;
  Standard_EXPORT virtual const gp_XYZ&    G0Target() const;
  Standard_EXPORT virtual const Plate_D1&  G1Target() const;
  Standard_EXPORT virtual const Plate_D2&  G2Target() const;
  Standard_EXPORT virtual const Plate_D3&  G3Target() const;
  Standard_EXPORT virtual Standard_Real    G0Criterion() const;
  Standard_EXPORT virtual Standard_Real    G1Criterion() const;
  Standard_EXPORT virtual Standard_Real    G2Criterion() const;
  Standard_EXPORT virtual Standard_Real    G3Criterion() const;

  DEFINE_STANDARD_RTTI(NLPlate_HGPPConstraint)

protected:
  NLPlate_HGPPConstraint() noexcept : uv(0.0, 0.0), activeOrder(0) {}

  gp_XY            uv;
  Standard_Integer activeOrder;
};

#endif
