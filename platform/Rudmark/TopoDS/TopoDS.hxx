// Casts of a shape to its typed form.  Each cast accepts the null shape and
// a shape of its kind; any other shape raises Standard_TypeMismatch with the
// cast's name ("TopoDS::Edge" for Edge, and so on).  The result refers to
// the argument itself (no copy).
#ifndef TopoDS_HeaderFile
#define TopoDS_HeaderFile

#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

class TopoDS
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static const TopoDS_Vertex&    Vertex(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Vertex&          Vertex(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_Edge&      Edge(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Edge&            Edge(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_Wire&      Wire(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Wire&            Wire(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_Face&      Face(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Face&            Face(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_Shell&     Shell(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Shell&           Shell(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_Solid&     Solid(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Solid&           Solid(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_CompSolid& CompSolid(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_CompSolid&       CompSolid(TopoDS_Shape& theS);
  Standard_EXPORT static const TopoDS_Compound&  Compound(const TopoDS_Shape& theS);
  Standard_EXPORT static TopoDS_Compound&        Compound(TopoDS_Shape& theS);
};

#endif
