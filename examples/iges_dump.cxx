// Reads an IGES file and prints its global section and how many entities it
// holds of each type and form.
//
//   example_iges_dump [file.igs]
//
// Without argument it reads the sample file shipped with the examples
// (examples/data/sample.igs, whose folder the build passes in as
// QVR_EXAMPLES_DATA_DIR), wherever the program is run from.  Entities are read as undefined entities:
// only the data model is used here, no entity package.
#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_Check.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <utility>

int main(int argc, char** argv)
{
  std::string aName;
  if (argc > 1)
    aName = argv[1];
  else
    aName = std::string(QVR_EXAMPLES_DATA_DIR) + "/sample.igs";

  IGESData::Init();
  Handle(IGESData_IGESModel) aModel  = new IGESData_IGESModel();
  const Standard_Integer     aStatus = IGESFile_Read(aName.c_str(), aModel, IGESData::Protocol());
  const Handle(Interface_Check)& aCheck = aModel->GlobalCheck();
  if (aStatus != 0)
  {
    std::cerr << "Cannot read " << aName << ":\n";
    aCheck->Print(new Message_Messenger(std::cerr), 0);
    return 1;
  }

  std::cout << "File " << aName << "\n";
  aModel->DumpHeader(Message::DefaultMessenger());

  std::map<std::pair<Standard_Integer, Standard_Integer>, int> aCounts;
  Standard_Integer                                            aNbErrors = 0;
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(i);
    if (!anEnt.IsNull())
      ++aCounts[{anEnt->TypeNumber(), anEnt->FormNumber()}];
    if (aModel->IsErrorEntity(i))
      ++aNbErrors;
  }
  std::cout << "\n" << aModel->NbEntities() << " entities\n";
  std::cout << "  Type  Form  Count\n";
  for (const auto& aCount : aCounts)
  {
    char aLine[64];
    std::snprintf(aLine, sizeof(aLine), "  %4d  %4d  %5d\n", aCount.first.first, aCount.first.second, aCount.second);
    std::cout << aLine;
  }
  std::cout << "Messages of the file: " << aCheck->NbFails() << " fail(s), " << aCheck->NbWarnings()
            << " warning(s); entities read with a fail: " << aNbErrors << "\n";
  return 0;
}
