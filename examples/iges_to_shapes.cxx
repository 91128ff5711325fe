// Reads an IGES file into shapes and prints how many faces, edges and
// vertices they hold and their bounding box.
//
//   example_iges_to_shapes [file.igs]
//
// Without argument it reads examples/data/box_and_cylinder.igs (a box and a
// half cylinder face, written by this system in faces mode; the build
// passes its folder in as QVR_EXAMPLES_DATA_DIR).  The program fails when
// the file cannot be read or gives no face.
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <IGESData.hxx>
#include <IGESToBRep_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
  const std::string aName =
    argc > 1 ? std::string(argv[1]) : std::string(QVR_EXAMPLES_DATA_DIR) + "/box_and_cylinder.igs";

  IGESData::Init();
  IGESToBRep_Reader aReader;
  if (aReader.LoadFile(aName.c_str()) != 0)
  {
    std::cerr << "Cannot read " << aName << "\n";
    return 1;
  }
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  std::cout << "File " << aName << ": " << aReader.NbShapes() << " shape(s) translated\n";

  TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
  if (!aShape.IsNull())
  {
    TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes(aShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes(aShape, TopAbs_VERTEX, aVertices);
  }
  std::cout << "  faces    " << aFaces.Extent() << "\n"
            << "  edges    " << anEdges.Extent() << "\n"
            << "  vertices " << aVertices.Extent() << "\n";
  if (aFaces.Extent() == 0)
  {
    std::cerr << "No face read from " << aName << "\n";
    return 1;
  }

  // No triangulation here: the box is taken from the geometry itself.
  Bnd_Box aBox;
  BRepBndLib::Add(aShape, aBox, Standard_False);
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  char aLine[160];
  std::snprintf(aLine, sizeof(aLine), "  bounding box (%g, %g, %g) - (%g, %g, %g)\n", aXmin, aYmin, aZmin, aXmax,
                aYmax, aZmax);
  std::cout << aLine;
  return 0;
}
