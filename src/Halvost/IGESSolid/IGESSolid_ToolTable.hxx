// The cases of the IGESSolid package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.
//
// A row that is still IGESSolid_ToolDetail::Reserved keeps its position for
// an entity class that the package does not hold yet: it matches no type,
// makes no entity, is not recognised in a file, and every operation on it
// does nothing.  Each row is preceded by its own comment line, so that rows
// can be filled independently.
#ifndef IGESSolid_ToolTable_HeaderFile
#define IGESSolid_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>

// The boundary-representation topology.
#include <IGESSolid_ToolEdgeList.hxx>
#include <IGESSolid_ToolFace.hxx>
#include <IGESSolid_ToolLoop.hxx>
#include <IGESSolid_ToolManifoldSolid.hxx>
#include <IGESSolid_ToolShell.hxx>
#include <IGESSolid_ToolVertexList.hxx>

// The primitives, the constructions and the analytic surfaces.
#include <IGESSolid_ToolBlock.hxx>
#include <IGESSolid_ToolBooleanTree.hxx>
#include <IGESSolid_ToolConeFrustum.hxx>
#include <IGESSolid_ToolConicalSurface.hxx>
#include <IGESSolid_ToolCylinder.hxx>
#include <IGESSolid_ToolCylindricalSurface.hxx>
#include <IGESSolid_ToolEllipsoid.hxx>
#include <IGESSolid_ToolPlaneSurface.hxx>
#include <IGESSolid_ToolRightAngularWedge.hxx>
#include <IGESSolid_ToolSelectedComponent.hxx>
#include <IGESSolid_ToolSolidAssembly.hxx>
#include <IGESSolid_ToolSolidInstance.hxx>
#include <IGESSolid_ToolSolidOfLinearExtrusion.hxx>
#include <IGESSolid_ToolSolidOfRevolution.hxx>
#include <IGESSolid_ToolSphere.hxx>
#include <IGESSolid_ToolSphericalSurface.hxx>
#include <IGESSolid_ToolToroidalSurface.hxx>
#include <IGESSolid_ToolTorus.hxx>

namespace IGESSolid_ToolDetail {
// The entity of a reserved row: never made, no type descriptor.
class Reserved : public IGESData_IGESEntity
{
public:
  static const Handle(Standard_Type)& get_type_descriptor()
  {
    static const Handle(Standard_Type) THE_NONE;
    return THE_NONE;
  }
};

// The tool of a reserved row: every operation does nothing.
class ReservedTool
{
public:
  template <class... TheArgs> void ReadOwnParams(TheArgs&&...) const {}
  template <class... TheArgs> void WriteOwnParams(TheArgs&&...) const {}
  template <class... TheArgs> void OwnShared(TheArgs&&...) const {}
  template <class... TheArgs> IGESData_DirChecker DirChecker(TheArgs&&...) const { return IGESData_DirChecker(); }
  template <class... TheArgs> void OwnCheck(TheArgs&&...) const {}
  template <class... TheArgs> void OwnCopy(TheArgs&&...) const {}
  template <class... TheArgs> void OwnDump(TheArgs&&...) const {}
};

typedef IGESData_ToolCase<Reserved, ReservedTool> ReservedCase;
} // namespace IGESSolid_ToolDetail

typedef IGESData_ToolTable<
  // case 1: IGESSolid_Block, IGESSolid_ToolBlock (150)
  IGESData_ToolCase<IGESSolid_Block, IGESSolid_ToolBlock>,
  // case 2: IGESSolid_BooleanTree, IGESSolid_ToolBooleanTree (180)
  IGESData_ToolCase<IGESSolid_BooleanTree, IGESSolid_ToolBooleanTree>,
  // case 3: IGESSolid_ConeFrustum, IGESSolid_ToolConeFrustum (156)
  IGESData_ToolCase<IGESSolid_ConeFrustum, IGESSolid_ToolConeFrustum>,
  // case 4: IGESSolid_ConicalSurface, IGESSolid_ToolConicalSurface (194)
  IGESData_ToolCase<IGESSolid_ConicalSurface, IGESSolid_ToolConicalSurface>,
  // case 5: IGESSolid_Cylinder, IGESSolid_ToolCylinder (154)
  IGESData_ToolCase<IGESSolid_Cylinder, IGESSolid_ToolCylinder>,
  // case 6: IGESSolid_CylindricalSurface, IGESSolid_ToolCylindricalSurface (192)
  IGESData_ToolCase<IGESSolid_CylindricalSurface, IGESSolid_ToolCylindricalSurface>,
  // case 7: IGESSolid_EdgeList, IGESSolid_ToolEdgeList (504)
  IGESData_ToolCase<IGESSolid_EdgeList, IGESSolid_ToolEdgeList>,
  // case 8: IGESSolid_Ellipsoid, IGESSolid_ToolEllipsoid (168)
  IGESData_ToolCase<IGESSolid_Ellipsoid, IGESSolid_ToolEllipsoid>,
  // case 9: IGESSolid_Face, IGESSolid_ToolFace (510)
  IGESData_ToolCase<IGESSolid_Face, IGESSolid_ToolFace>,
  // case 10: IGESSolid_Loop, IGESSolid_ToolLoop (508)
  IGESData_ToolCase<IGESSolid_Loop, IGESSolid_ToolLoop>,
  // case 11: IGESSolid_ManifoldSolid, IGESSolid_ToolManifoldSolid (186)
  IGESData_ToolCase<IGESSolid_ManifoldSolid, IGESSolid_ToolManifoldSolid>,
  // case 12: IGESSolid_PlaneSurface, IGESSolid_ToolPlaneSurface (190)
  IGESData_ToolCase<IGESSolid_PlaneSurface, IGESSolid_ToolPlaneSurface>,
  // case 13: IGESSolid_RightAngularWedge, IGESSolid_ToolRightAngularWedge (152)
  IGESData_ToolCase<IGESSolid_RightAngularWedge, IGESSolid_ToolRightAngularWedge>,
  // case 14: IGESSolid_SelectedComponent, IGESSolid_ToolSelectedComponent (182)
  IGESData_ToolCase<IGESSolid_SelectedComponent, IGESSolid_ToolSelectedComponent>,
  // case 15: IGESSolid_Shell, IGESSolid_ToolShell (514)
  IGESData_ToolCase<IGESSolid_Shell, IGESSolid_ToolShell>,
  // case 16: IGESSolid_SolidAssembly, IGESSolid_ToolSolidAssembly (184)
  IGESData_ToolCase<IGESSolid_SolidAssembly, IGESSolid_ToolSolidAssembly>,
  // case 17: IGESSolid_SolidInstance, IGESSolid_ToolSolidInstance (430)
  IGESData_ToolCase<IGESSolid_SolidInstance, IGESSolid_ToolSolidInstance>,
  // case 18: IGESSolid_SolidOfLinearExtrusion, IGESSolid_ToolSolidOfLinearExtrusion (164)
  IGESData_ToolCase<IGESSolid_SolidOfLinearExtrusion, IGESSolid_ToolSolidOfLinearExtrusion>,
  // case 19: IGESSolid_SolidOfRevolution, IGESSolid_ToolSolidOfRevolution (162)
  IGESData_ToolCase<IGESSolid_SolidOfRevolution, IGESSolid_ToolSolidOfRevolution>,
  // case 20: IGESSolid_Sphere, IGESSolid_ToolSphere (158)
  IGESData_ToolCase<IGESSolid_Sphere, IGESSolid_ToolSphere>,
  // case 21: IGESSolid_SphericalSurface, IGESSolid_ToolSphericalSurface (196)
  IGESData_ToolCase<IGESSolid_SphericalSurface, IGESSolid_ToolSphericalSurface>,
  // case 22: IGESSolid_ToroidalSurface, IGESSolid_ToolToroidalSurface (198)
  IGESData_ToolCase<IGESSolid_ToroidalSurface, IGESSolid_ToolToroidalSurface>,
  // case 23: IGESSolid_Torus, IGESSolid_ToolTorus (160)
  IGESData_ToolCase<IGESSolid_Torus, IGESSolid_ToolTorus>,
  // case 24: IGESSolid_VertexList, IGESSolid_ToolVertexList (502)
  IGESData_ToolCase<IGESSolid_VertexList, IGESSolid_ToolVertexList>
  // end of the cases
  >
  IGESSolid_ToolCases;

class IGESSolid_ToolTable : public IGESSolid_ToolCases
{
public:
  // True for a reserved row (see above).
  static Standard_Boolean IsReserved(const Standard_Integer theCN)
  {
    Standard_Boolean aRes = Standard_False;
    Apply(theCN, [&](auto theCase) {
      aRes = std::is_same<decltype(theCase), IGESSolid_ToolDetail::ReservedCase>::value;
    });
    return aRes;
  }

  // A new empty entity of the case's class in theEnt; false (theEnt left
  // alone) outside the cases and for a reserved row.
  static Standard_Boolean NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt)
  {
    if (IsReserved(theCN))
      return Standard_False;
    return IGESSolid_ToolCases::NewVoid(theCN, theEnt);
  }
};

#endif
