// An outside program built against an installed tree: it must find the
// headers, link the libraries and start without anything from the build
// tree.  It reads the IGES file named on its command line and checks that
// entities came in, which calls on the exchange library and, through it, on
// every layer below.
#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_Static.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: consumer file.igs\n");
    return 2;
  }
  Handle(TColStd_HArray1OfReal) aValues = new TColStd_HArray1OfReal(1, 3, 2.0);
  try
  {
    aValues->Value(4);
    return 1;
  }
  catch (const Standard_Failure&)
  {
  }

  IGESData::Init();
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  if (IGESFile_Read(argv[1], aModel, IGESData::Protocol()) != 0)
  {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const int aNbEntities = aModel->NbEntities();
  std::printf("%s: %d entities\n", argv[1], aNbEntities);
  // The shape-processing resource read after each translation.
  const std::string aProcessing = Interface_Static::CVal("xstep.resource.dir");
  if (!std::ifstream(aProcessing + "/IGES"))
  {
    std::fprintf(stderr, "no processing resource in %s\n", aProcessing.c_str());
    return 1;
  }
  std::printf("processing resource in %s\n", aProcessing.c_str());
  return aNbEntities > 0 ? 0 : 1;
}
