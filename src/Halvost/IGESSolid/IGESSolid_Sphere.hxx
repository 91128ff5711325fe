// Sphere (type 158, form 0): radius and centre.
#ifndef IGESSolid_Sphere_HeaderFile
#define IGESSolid_Sphere_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Sphere, IGESData_IGESEntity)

class IGESSolid_Sphere : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_Sphere();

  // Stores the values; type 158, form 0.
  Standard_EXPORT void Init(const Standard_Real theRadius, const gp_XYZ& theCenter);

  Standard_Real Radius() const { return myRadius; }
  gp_Pnt        Center() const { return gp_Pnt(myCenter); }

  // The centre moved by the entity's own transformation (none: Center()).
  Standard_EXPORT gp_Pnt TransformedCenter() const;

  DEFINE_STANDARD_RTTI(IGESSolid_Sphere)

private:
  Standard_Real myRadius;
  gp_XYZ        myCenter;
};

#endif
