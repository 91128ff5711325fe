// Reads IGES files into shapes, writes the shapes to a new IGES file and
// reads that file back, printing what each step translated: the counts of
// faces and edges and the bounding box.
//
//   example_iges_roundtrip [file.igs ...]
//
// Without argument it takes every .igs file of examples/data (the build
// passes that folder in as QVR_EXAMPLES_DATA_DIR).  The new files go to a
// temporary folder, removed at the end.  The program fails when a file
// cannot be read or written, or when the file read back does not hold as
// many faces and edges within the same box as the shapes written.
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
struct Summary
{
  int    myFaces = 0, myEdges = 0;
  double myBox[6] = {0, 0, 0, 0, 0, 0};
  bool   myHasBox = false;
};

Summary summaryOf(const TopoDS_Shape& theShape)
{
  Summary aSum;
  if (theShape.IsNull())
    return aSum;
  TopTools_IndexedMapOfShape aFaces, anEdges;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  aSum.myFaces = aFaces.Extent();
  aSum.myEdges = anEdges.Extent();
  Bnd_Box aBox;
  BRepBndLib::Add(theShape, aBox, Standard_False);
  aSum.myHasBox = !aBox.IsVoid();
  if (aSum.myHasBox)
    aBox.Get(aSum.myBox[0], aSum.myBox[1], aSum.myBox[2], aSum.myBox[3], aSum.myBox[4], aSum.myBox[5]);
  return aSum;
}

void print(const char* theWhat, const int theNbShapes, const Summary& theSum)
{
  char aLine[256];
  std::snprintf(aLine, sizeof(aLine), "  %-8s %d shape(s), %d face(s), %d edge(s)", theWhat, theNbShapes,
                theSum.myFaces, theSum.myEdges);
  std::cout << aLine;
  if (theSum.myHasBox)
  {
    std::snprintf(aLine, sizeof(aLine), ", box (%g, %g, %g) - (%g, %g, %g)", theSum.myBox[0], theSum.myBox[1],
                  theSum.myBox[2], theSum.myBox[3], theSum.myBox[4], theSum.myBox[5]);
    std::cout << aLine;
  }
  std::cout << "\n";
}

// Reads theName into one shape; false when the file cannot be read.
bool readShape(const std::string& theName, TopoDS_Shape& theShape, int& theNbShapes)
{
  IGESControl_Reader aReader;
  if (aReader.ReadFile(theName.c_str()) != IFSelect_RetDone)
    return false;
  aReader.TransferRoots();
  theShape    = aReader.OneShape();
  theNbShapes = aReader.NbShapes();
  return true;
}

// Whether the two boxes agree within theTol, relative to their size.
bool sameBox(const Summary& theA, const Summary& theB)
{
  if (theA.myHasBox != theB.myHasBox)
    return false;
  double aSize = 1.0;
  for (int i = 0; i < 3; ++i)
    aSize = std::max(aSize, theA.myBox[i + 3] - theA.myBox[i]);
  for (int i = 0; i < 6; ++i)
    if (std::fabs(theA.myBox[i] - theB.myBox[i]) > 1e-3 * aSize)
      return false;
  return true;
}
} // namespace

int main(int argc, char** argv)
{
  namespace fs = std::filesystem;
  std::vector<std::string> aFiles;
  for (int i = 1; i < argc; ++i)
    aFiles.emplace_back(argv[i]);
  if (aFiles.empty())
  {
    for (const fs::directory_entry& anEntry : fs::directory_iterator(QVR_EXAMPLES_DATA_DIR))
      if (anEntry.is_regular_file() && anEntry.path().extension() == ".igs")
        aFiles.push_back(anEntry.path().string());
    std::sort(aFiles.begin(), aFiles.end());
  }
  if (aFiles.empty())
  {
    std::cerr << "No IGES file to read\n";
    return 1;
  }

  const fs::path aFolder = fs::temp_directory_path() / ("qvr_iges_roundtrip_" + std::to_string(::getpid()));
  fs::create_directories(aFolder);
  int aStatus = 0;
  for (const std::string& aName : aFiles)
  {
    std::cout << "File " << aName << "\n";
    TopoDS_Shape aShape;
    int          aNbShapes = 0;
    if (!readShape(aName, aShape, aNbShapes))
    {
      std::cerr << "Cannot read " << aName << "\n";
      aStatus = 1;
      continue;
    }
    const Summary aRead = summaryOf(aShape);
    print("read", aNbShapes, aRead);
    if (aShape.IsNull())
      continue;

    // Faces mode, in millimetres.
    const std::string  aCopy = (aFolder / (fs::path(aName).stem().string() + "_copy.igs")).string();
    IGESControl_Writer aWriter("MM", 0);
    if (!aWriter.AddShape(aShape) || !aWriter.Write(aCopy.c_str()))
    {
      std::cerr << "Cannot write " << aCopy << "\n";
      aStatus = 1;
      continue;
    }
    std::cout << "  written  " << aWriter.Model()->NbEntities() << " entities\n";

    TopoDS_Shape aBack;
    int          aNbBack = 0;
    if (!readShape(aCopy, aBack, aNbBack))
    {
      std::cerr << "Cannot read back " << aCopy << "\n";
      aStatus = 1;
      continue;
    }
    const Summary aSecond = summaryOf(aBack);
    print("back", aNbBack, aSecond);
    if (aSecond.myFaces != aRead.myFaces || aSecond.myEdges != aRead.myEdges || !sameBox(aRead, aSecond))
    {
      std::cerr << "The file read back differs from the shapes written\n";
      aStatus = 1;
    }
  }
  std::error_code anError;
  fs::remove_all(aFolder, anError);
  return aStatus;
}
