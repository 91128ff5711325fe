// Direction (type 123, form 0): a vector of the definition space, stored as
// given (neither normalised nor refused when null; the check reports a null
// one).
#ifndef IGESGeom_Direction_HeaderFile
#define IGESGeom_Direction_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_Direction, IGESData_IGESEntity)

class IGESGeom_Direction : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_Direction();

  // Stores the vector; sets type 123, form 0.
  Standard_EXPORT void Init(const gp_XYZ& theDirection);

  gp_Vec Value() const { return gp_Vec(myDirection); }
  // The vector moved by the linear part of the entity's location (no
  // translation); as stored without one.
  Standard_EXPORT gp_Vec TransformedValue() const;

  DEFINE_STANDARD_RTTI(IGESGeom_Direction)

private:
  gp_XYZ myDirection;
};

#endif
