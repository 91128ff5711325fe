// Surfaces, arcs and domains shared by the boundary and interior search
// tests.
#ifndef IntPatch_DomainFixtures_HeaderFile
#define IntPatch_DomainFixtures_HeaderFile

#include <Adaptor3d_TopolTool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <IntSurf_Quadric.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax3.hxx>

#include <vector>

namespace IntPatch_DomainFixtures
{
// The plane z = 0 with S(u, v) = (u, v, 0), unbounded.
inline Handle(Geom_Surface) xyPlane()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
}

// The sphere of radius theR about theC.
inline IntSurf_Quadric sphere(const double theR, const gp_Pnt& theC = gp_Pnt(0, 0, 0))
{
  return IntSurf_Quadric(gp_Sphere(gp_Ax3(theC, gp_Dir(0, 0, 1)), theR));
}

// The rectangle [u1, u2] x [v1, v2] of the plane z = 0.
inline Handle(Adaptor3d_HSurface) xyPatch(const double u1, const double u2, const double v1, const double v2)
{
  return new GeomAdaptor_HSurface(xyPlane(), u1, u2, v1, v2);
}

// The segment of parameter range [t1, t2] of the 2D line through theP along theD.
inline Handle(Adaptor2d_HCurve2d) segment(const gp_Pnt2d& theP, const gp_Dir2d& theD, const double t1,
                                          const double t2)
{
  return new Geom2dAdaptor_HCurve(new Geom2d_Line(theP, theD), t1, t2);
}

// The domain of a surface, its arcs collected in the domain's order.
inline std::vector<Handle(Adaptor2d_HCurve2d)> arcsOf(const Handle(Adaptor3d_TopolTool)& theD)
{
  std::vector<Handle(Adaptor2d_HCurve2d)> anArcs;
  for (theD->Init(); theD->More(); theD->Next())
    anArcs.push_back(theD->Value());
  return anArcs;
}

class ListDomain;
typedef Standard_Handle<ListDomain> Handle_ListDomain;

// A domain given arc by arc: each arc with its own vertex objects and,
// optionally, the edge behind it.  Vertices are the same when they are the
// same object.
class ListDomain : public Adaptor3d_TopolTool
{
public:
  using Adaptor3d_TopolTool::Initialize;

  void AddArc(const Handle(Adaptor2d_HCurve2d)& theArc, const std::vector<Handle(Adaptor3d_HVertex)>& theVertices = {},
              const TopoDS_Edge& theEdge = TopoDS_Edge())
  {
    myList.push_back({theArc, theVertices, theEdge});
  }

  void             Init() override { myArc = 0; }
  Standard_Boolean More() override { return myArc < myList.size(); }
  Handle(Adaptor2d_HCurve2d) Value() override { return myList.at(myArc).arc; }
  void                       Next() override { ++myArc; }
  Standard_Address           Edge() const override
  {
    const TopoDS_Edge& anE = myList.at(myArc).edge;
    return anE.IsNull() ? nullptr : const_cast<TopoDS_Edge*>(&anE);
  }

  void Initialize(const Handle(Adaptor2d_HCurve2d)& theArc) override
  {
    myCurrent = nullptr;
    for (const Entry& anE : myList)
      if (anE.arc == theArc)
        myCurrent = &anE.vertices;
  }
  void             InitVertexIterator() override { myVertex = 0; }
  Standard_Boolean MoreVertex() override { return myCurrent != nullptr && myVertex < myCurrent->size(); }
  Handle(Adaptor3d_HVertex) Vertex() override { return myCurrent->at(myVertex); }
  void                      NextVertex() override { ++myVertex; }
  Standard_Boolean Identical(const Handle(Adaptor3d_HVertex)& theV1, const Handle(Adaptor3d_HVertex)& theV2) override
  {
    return theV1 == theV2;
  }

private:
  struct Entry
  {
    Handle(Adaptor2d_HCurve2d)             arc;
    std::vector<Handle(Adaptor3d_HVertex)> vertices;
    TopoDS_Edge                            edge;
  };
  std::vector<Entry>                            myList;
  size_t                                        myArc     = 0;
  size_t                                        myVertex  = 0;
  const std::vector<Handle(Adaptor3d_HVertex)>* myCurrent = nullptr;
};
} // namespace IntPatch_DomainFixtures

#endif
