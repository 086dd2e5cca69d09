@Le‡on 2 : d k (AZERTY)
fkkk dkfk ffkd dk jdf
dkkj fkj dddf dkfdd ddd kd jk jd kjffd
dfd dddkk kd kfddk fjkdd
jdkk kjf dkkdk fd ddfkf kdk jkf
kkdkd dkf kfd kdd dddkk dd
kkf dfk kdkfk ddk kd kkdjk
kdj jkd jdkd kdjjd kj kk ddkkj kkdd
djkkk dd kdfk jd kddd djd
kdd kkdkd ddjdd ddkk ddfdf
kkddj kkdkd kdj dkd kk ddjkk djdd
kk dkk dfkdd kf dj dkjk dk ddkdj
kkkk dd dkd dk dk kkkf ddk
ddf dddk djd jk kffk
dkdd kk dkk kdd fkdkd ddjkk fkdj
jkfdf kfdfk kkd kdk dfjdd kd ddd
dj kkdkd kkkkd dfk dfkkk
kf dd kd kddk kdkj dddk kdkkf
ddkj dd kjfk dj kjdd ddjd kk dd kkdkd
dfkdk dd ddd kddd dkkkk dk dfd kf kk
dd kkkd kjk dk kdkk
ddkk dkd djjk kkd kkdk
dj djd ddf df dkkdf kdddk kfdd
kd df kdkf fkjkd fd dkk dkdk dd djk
dfk dk kkkf kdj kkdd djd
jkkd kdk fdk df dddj kkkk kdkdd dddk
kdfd djk dk dd dd ddk jkkdk
dkdk jjdkd fkjj djk
jddd kdd kdd jd kj jddkd dfd
jkd kdk kkk kkkd ddjjk
kdkfk kddkd dddd kddk kff fffjd
dkk df kkk kd jdkd kdjk dkddk
dkjkk kk kd fdk dd kkkdd kdkjd fddkk
dkddk fkddk ddkk kkj kkf kdd jdk ddkkd
kkkj dkj jkjdk kdkdd kk
jd kk kd kkd dddjd dkk jkfdf jkfd
ddd kdkd kkd jfddk kkkd ddj dfjf
dk dkf dd djkk ddfk fkkd ddddk
kdfkd kfd kk kdkdd dkkd
fkjkk dkd dd dkjkk kfjk kdk dkdk
kjkdd kkk ddkdf jk kd djfd jkdkd dkkkd
dkdd kk fdk jdj kfdkf kkkdj
kjk kd dddd kkkdk dkfk kkkj dfjd
jkkfj kkdd jfkj fk df kdf
fkk djd kkk kkkd dkdkk dk dd kjkj
ddd dd kj kjdkk kddd kjjfk
kkkj kkf kdj dkjk kj kdd fkkjd dkfk
dd dk kkf jfd kddd kkj kd dk
kkk kkd fdfd kdk kkd dddd
