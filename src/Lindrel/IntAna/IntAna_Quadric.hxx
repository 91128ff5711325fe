// A plane, sphere, cylinder or cone held as the ten coefficients of its
// implicit equation in absolute coordinates:
//
//   Qxx X^2 + Qyy Y^2 + Qzz Z^2 + 2 Qxy X Y + 2 Qxz X Z + 2 Qyz Y Z
//   + 2 Qx X + 2 Qy Y + 2 Qz Z + Q1 = 0
//
// The coefficients keep the scale that the surface's own Coefficients gives
// (a plane: the unit normal, reversed on a left-handed frame).  The default
// quadric is the equation 1 = 0, satisfied by no point.
#ifndef IntAna_Quadric_HeaderFile
#define IntAna_Quadric_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class gp_Ax3;
class gp_Pln;
class gp_Sphere;
class gp_Cylinder;
class gp_Cone;

class IntAna_Quadric
{
public:
  DEFINE_STANDARD_ALLOC

  IntAna_Quadric() noexcept
      : CXX(0.0), CYY(0.0), CZZ(0.0), CXY(0.0), CXZ(0.0), CYZ(0.0), CX(0.0), CY(0.0), CZ(0.0), CCte(1.0)
  {
  }
  Standard_EXPORT IntAna_Quadric(const gp_Pln& P);
  Standard_EXPORT IntAna_Quadric(const gp_Sphere& Sph);
  Standard_EXPORT IntAna_Quadric(const gp_Cylinder& Cyl);
  Standard_EXPORT IntAna_Quadric(const gp_Cone& Cone);

  Standard_EXPORT void SetQuadric(const gp_Pln& P);
  Standard_EXPORT void SetQuadric(const gp_Sphere& Sph);
  Standard_EXPORT void SetQuadric(const gp_Cylinder& Cyl);
  Standard_EXPORT void SetQuadric(const gp_Cone& Cone);

  void Coefficients(Standard_Real& xCXX, Standard_Real& xCYY, Standard_Real& xCZZ, Standard_Real& xCXY,
                    Standard_Real& xCXZ, Standard_Real& xCYZ, Standard_Real& xCX, Standard_Real& xCY,
                    Standard_Real& xCZ, Standard_Real& xCCte) const noexcept
  {
    xCXX  = CXX;
    xCYY  = CYY;
    xCZZ  = CZZ;
    xCXY  = CXY;
    xCXZ  = CXZ;
    xCYZ  = CYZ;
    xCX   = CX;
    xCY   = CY;
    xCZ   = CZ;
    xCCte = CCte;
  }

  // The ten arguments hold, on entry, the coefficients of a quadric in
  // absolute coordinates and, on return, those of the same surface in the
  // coordinates relative to Axis.  The object's own coefficients are not read.
  Standard_EXPORT void NewCoefficients(Standard_Real& xCXX, Standard_Real& xCYY, Standard_Real& xCZZ,
                                       Standard_Real& xCXY, Standard_Real& xCXZ, Standard_Real& xCYZ,
                                       Standard_Real& xCX, Standard_Real& xCY, Standard_Real& xCZ,
                                       Standard_Real& xCCte, const gp_Ax3& Axis) const;

private:
  Standard_Real CXX;
  Standard_Real CYY;
  Standard_Real CZZ;
  Standard_Real CXY;
  Standard_Real CXZ;
  Standard_Real CYZ;
  Standard_Real CX;
  Standard_Real CY;
  Standard_Real CZ;
  Standard_Real CCte;
};

#endif
