// Constants of the geometric value package: the resolution below which a
// vector has no direction, and the standard points, directions, axes and
// coordinate systems of the absolute space and plane.
#ifndef gp_HeaderFile
#define gp_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class gp_Pnt;
class gp_Dir;
class gp_Ax1;
class gp_Ax2;
class gp_Pnt2d;
class gp_Dir2d;
class gp_Ax2d;

class gp
{
public:
  DEFINE_STANDARD_ALLOC

  // The smallest positive normalised double: a vector whose modulus is not
  // above it is null.
  static constexpr Standard_Real Resolution() noexcept { return DBL_MIN; }

  // (0, 0, 0).
  Standard_EXPORT static const gp_Pnt& Origin();
  // The unit directions +X, +Y, +Z.
  Standard_EXPORT static const gp_Dir& DX();
  Standard_EXPORT static const gp_Dir& DY();
  Standard_EXPORT static const gp_Dir& DZ();
  // The axes through the origin along +X, +Y, +Z.
  Standard_EXPORT static const gp_Ax1& OX();
  Standard_EXPORT static const gp_Ax1& OY();
  Standard_EXPORT static const gp_Ax1& OZ();
  // The right-handed coordinate systems at the origin:
  // XOY: main +Z, X +X;  ZOX: main +Y, X +Z;  YOZ: main +X, X +Y.
  Standard_EXPORT static const gp_Ax2& XOY();
  Standard_EXPORT static const gp_Ax2& ZOX();
  Standard_EXPORT static const gp_Ax2& YOZ();

  // (0, 0) of the plane, the unit directions (1, 0) and (0, 1), and the
  // axes through the origin along them.
  Standard_EXPORT static const gp_Pnt2d& Origin2d();
  Standard_EXPORT static const gp_Dir2d& DX2d();
  Standard_EXPORT static const gp_Dir2d& DY2d();
  Standard_EXPORT static const gp_Ax2d& OX2d();
  Standard_EXPORT static const gp_Ax2d& OY2d();
};

#endif
