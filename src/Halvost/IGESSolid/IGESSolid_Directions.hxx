// The computations on stored points and direction vectors that the solid
// entities and their Tools share: the derived Y axis of a local frame, the
// values moved by an entity's own transformation, and a normalisation that
// keeps a null vector as it is.
#ifndef IGESSolid_Directions_HeaderFile
#define IGESSolid_Directions_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <gp.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

class IGESSolid_Directions
{
public:
  // True when theVec has no direction (its modulus is not above
  // gp::Resolution(), where gp_Dir refuses it).
  static Standard_Boolean IsNull(const gp_XYZ& theVec) { return theVec.Modulus() <= gp::Resolution(); }

  // theVec normalised; a null vector is answered unchanged.
  static gp_XYZ Unit(const gp_XYZ& theVec) { return IsNull(theVec) ? theVec : gp_Dir(theVec).XYZ(); }

  // The Y axis of the local frame of X and Z axes, not normalised: Z x X,
  // so that (X, Y, Z) is right-handed.
  static gp_XYZ YVector(const gp_XYZ& theXAxis, const gp_XYZ& theZAxis) { return theZAxis.Crossed(theXAxis); }

  // theXYZ moved by the whole transformation of theEnt (none: unchanged).
  static gp_Pnt TransformedPoint(const IGESData_IGESEntity& theEnt, const gp_XYZ& theXYZ)
  {
    return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(theEnt, theXYZ));
  }

  // theVec moved by the linear part of the transformation of theEnt, then
  // normalised (a null result raises Standard_ConstructionError).
  static gp_Dir TransformedDir(const IGESData_IGESEntity& theEnt, const gp_XYZ& theVec)
  {
    return gp_Dir(IGESGeom_ToolHelpers::TransformedVector(theEnt, theVec));
  }
};

#endif
