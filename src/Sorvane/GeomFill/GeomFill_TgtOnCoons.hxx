// The cross-boundary derivative of a Coons patch along one of its sides,
// projected into the tangent plane that the side's normal prescribes.  The
// side must have normals (else the boundary's Standard_Failure passes
// through); the index, 0 to 3, is not checked.
#ifndef GeomFill_TgtOnCoons_HeaderFile
#define GeomFill_TgtOnCoons_HeaderFile

#include <GeomFill_CoonsAlgPatch.hxx>
#include <GeomFill_TgtField.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_TgtOnCoons, GeomFill_TgtField)

class GeomFill_TgtOnCoons : public GeomFill_TgtField
{
public:
  GeomFill_TgtOnCoons(const Handle(GeomFill_CoonsAlgPatch)& K, const Standard_Integer I) : myK(K), ibound(I) {}

  Standard_EXPORT gp_Vec Value(const Standard_Real W) const override;
  Standard_EXPORT void   D1(const Standard_Real W, gp_Vec& T, gp_Vec& DT) const override;
  Standard_EXPORT gp_Vec D1(const Standard_Real W) const override;

  DEFINE_STANDARD_RTTI(GeomFill_TgtOnCoons)

private:
  //! The patch parameters of W on the side.
  void place(const Standard_Real W, Standard_Real& U, Standard_Real& V) const;
  //! The cross derivative at (U, V).
  gp_Vec cross(const Standard_Real U, const Standard_Real V) const;

  Handle(GeomFill_CoonsAlgPatch) myK;
  Standard_Integer               ibound;
};

#endif
